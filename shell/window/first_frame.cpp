#include "window/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quintaro::shell {
namespace {

// Watches the paint events of top-level windows; then runs on the event loop's next turn,
// after the painted window has been put on the screen. It runs once, whichever comes first.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(std::function<void()> then, QObject *parent)
        : QObject(parent), then_(std::move(then)) {}

    void Finish() {
        if (!then_)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        std::exchange(then_, {})();
        deleteLater();
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameWatch::Finish);
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

} // namespace

void AfterFirstFrame(std::function<void()> then, int latestMs) {
    auto *app = QCoreApplication::instance();
    auto *watch = new FirstFrameWatch(std::move(then), app);
    app->installEventFilter(watch);
    if (latestMs >= 0)
        QTimer::singleShot(latestMs, watch, &FirstFrameWatch::Finish);
}

void ReportFirstFrameIfAsked() {
    if (std::getenv("QUINTARO_REPORT_FIRST_FRAME") == nullptr)
        return;
    AfterFirstFrame(
        [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first-frame %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
        },
        -1);
}

} // namespace quintaro::shell
