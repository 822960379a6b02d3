#include "platform/qt_clock.h"

#include "window/table_shell.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace quintaro::shell {

QtClock::QtClock(TableShell &shell) : shell_(shell) {
    started_.start();
}

int64_t QtClock::NowMs() {
    return started_.elapsed();
}

int64_t QtClock::TimeOfDayMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void QtClock::WaitBlocking(int64_t ms) {
    shell_.SyncAndPaint();
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    shell_.DropInputOfTheWait();
}

void QtClock::WaitProcessingEvents(int64_t ms) {
    shell_.Sync();
    if (ms <= 0) {
        QCoreApplication::processEvents();
    } else if (!shell_.Quitting()) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
        loop.exec();
    }
    shell_.Sync();
}

} // namespace quintaro::shell
