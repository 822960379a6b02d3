#include "window/first_frame_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace quintaro::shell {
namespace {

// Watches the paint events of top-level windows; the report waits for the event loop's next
// turn, after the painted window has been put on the screen.
class FirstFrameWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void ReportFirstFrameIfAsked() {
    if (std::getenv("QUINTARO_REPORT_FIRST_FRAME") == nullptr)
        return;
    auto *app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameWatch(app));
}

} // namespace quintaro::shell
