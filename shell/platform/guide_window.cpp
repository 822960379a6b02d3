/*
 * Loads a local HTML page into a window sized and placed to fit the screen, which the caller owns.
 */
#include "platform/guide_window.h"

#include "window/screen_fit.h"

#include <QUrl>

namespace quintaro::shell {

std::unique_ptr<QTextBrowser> ShowGuideWindow(const QString &path) {
    auto window = std::make_unique<QTextBrowser>();
    window->setOpenExternalLinks(true);
    window->setSource(QUrl::fromLocalFile(path));
    // The title is known only once setSource has loaded the page.
    window->setWindowTitle(window->documentTitle());
    window->resize(QSize(720, 640).boundedTo(LargestClientSize(*window)));
    window->show();
    KeepOnScreen(*window);
    return window;
}

} // namespace quintaro::shell
