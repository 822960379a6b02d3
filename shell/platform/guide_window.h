#pragma once
// A page of the game's own guide in a plain window, for a desktop where no browser starts.
#include <QString>
#include <QTextBrowser>
#include <memory>

namespace quintaro::shell {

// Shows the HTML page at path in a new window titled with the page's title, its text and size
// at scale (the table's); Esc closes it.
std::unique_ptr<QTextBrowser> ShowGuideWindow(const QString &path, qreal scale);

} // namespace quintaro::shell
