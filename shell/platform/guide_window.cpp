#include "platform/guide_window.h"

#include "window/model_font.h"
#include "window/screen_fit.h"

#include <QKeyEvent>
#include <QUrl>

namespace quintaro::shell {
namespace {

// The page closes with Esc, as the game's other windows do.
class GuidePage : public QTextBrowser {
  protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

} // namespace

std::unique_ptr<QTextBrowser> ShowGuideWindow(const QString &path, qreal scale) {
    auto window = std::make_unique<GuidePage>();
    window->setOpenExternalLinks(true);
    window->setFont(FontAtScale(window->font(), scale));
    window->setSource(QUrl::fromLocalFile(path));
    window->setWindowTitle(window->documentTitle());
    const QSize size(qRound(720 * scale), qRound(640 * scale));
    window->resize(size.boundedTo(LargestClientSize(*window)));
    window->show();
    KeepOnScreen(*window);
    return window;
}

} // namespace quintaro::shell
