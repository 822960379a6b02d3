#include "window/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace quintaro::shell {
namespace {

// What waits for a moment of the start: one watch for each moment, so that what waits for it
// runs in the order it was asked for: the start-up measurement, asked for first, notes the
// moment before the loading that follows it. The work runs on the event loop's next turn,
// after the painted window has been put on the screen.
class MomentWatch : public QObject {
  public:
    explicit MomentWatch(QObject *parent) : QObject(parent) {}

    void Add(std::function<void()> then, int latestMs) {
        const int id = nextId_++;
        waiting_.emplace_back(id, std::move(then));
        if (come_)
            QTimer::singleShot(0, this, &MomentWatch::RunAll);
        else if (latestMs >= 0)
            QTimer::singleShot(latestMs, this, [this, id] { Run(id); });
    }

    void Come() {
        if (std::exchange(come_, true))
            return;
        QTimer::singleShot(0, this, &MomentWatch::RunAll);
    }

  private:
    // Each runs once: taken from the list before it runs, since it may ask for more.
    void Run(int id) {
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->first == id) {
                auto then = std::move(it->second);
                waiting_.erase(it);
                then();
                return;
            }
        }
    }

    void RunAll() {
        while (!waiting_.empty())
            Run(waiting_.front().first);
    }

    std::vector<std::pair<int, std::function<void()>>> waiting_;
    int nextId_ = 0;
    bool come_ = false;
};

// The first frame: the first paint of any top-level window.
class FirstFrameWatch : public MomentWatch {
  public:
    static FirstFrameWatch &Shared() {
        static QPointer<FirstFrameWatch> watch;
        if (!watch) {
            auto *app = QCoreApplication::instance();
            watch = new FirstFrameWatch(app);
            app->installEventFilter(watch);
        }
        return *watch;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            Come();
        }
        return false;
    }

  private:
    using MomentWatch::MomentWatch;
};

MomentWatch &TableDrawnWatch() {
    static QPointer<MomentWatch> watch;
    if (!watch)
        watch = new MomentWatch(QCoreApplication::instance());
    return *watch;
}

// Prints "what NS CPU": the monotonic clock and the process's processor time, in nanoseconds.
// Out of line, so that a profiler can take its counts at the moment (desktop_costs.py).
[[gnu::noinline]] void PrintMoment(const char *what) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf(
        "%s %lld %lld\n", what,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
}

} // namespace

void AfterFirstFrame(std::function<void()> then, int latestMs, const QObject *context) {
    if (context) {
        then = [then = std::move(then), alive = QPointer<const QObject>(context)] {
            if (alive)
                then();
        };
    }
    FirstFrameWatch::Shared().Add(std::move(then), latestMs);
}

void AfterTableDrawn(std::function<void()> then, int latestMs) {
    TableDrawnWatch().Add(std::move(then), latestMs);
}

void TableDrawn() {
    TableDrawnWatch().Come();
}

void ReportFirstFrameIfAsked() {
    if (std::getenv("QUINTARO_REPORT_FIRST_FRAME") == nullptr)
        return;
    AfterFirstFrame([] { PrintMoment("first-frame"); }, -1);
    AfterTableDrawn([] { PrintMoment("table-drawn"); }, -1);
}

} // namespace quintaro::shell
