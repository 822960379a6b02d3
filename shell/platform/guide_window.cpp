#include "platform/guide_window.h"

#include <QUrl>

namespace quintaro::shell {

std::unique_ptr<QTextBrowser> ShowGuideWindow(const QString &path) {
    auto window = std::make_unique<QTextBrowser>();
    window->setOpenExternalLinks(true);
    window->setSource(QUrl::fromLocalFile(path));
    window->setWindowTitle(window->documentTitle());
    window->resize(720, 640);
    window->show();
    return window;
}

} // namespace quintaro::shell
