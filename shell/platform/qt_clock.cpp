#include "platform/qt_clock.h"

#include "window/table_shell.h"

#include <algorithm>
#include <chrono>

namespace quintaro::shell {

QtClock::QtClock(TableShell &shell) : shell_(shell) {
    started_.start();
}

int64_t QtClock::NowMs() {
    return std::max<int64_t>(started_.elapsed(), ahead_);
}

int64_t QtClock::TimeOfDayMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void QtClock::Hold(int64_t ms) {
    if (ms <= 0)
        return;
    ahead_ = NowMs() + ms;
    shell_.HoldFrame(ms);
}

void QtClock::HoldWithTimers(int64_t ms) {
    const int64_t end = NowMs() + std::max<int64_t>(ms, 0);
    // The timers that fall due within the pause tick at their own times in it, each change
    // they make a frame of its own.
    for (int64_t next = shell_.RunGameTimers(NowMs()); next >= 0 && next <= end;
         next = shell_.RunGameTimers(NowMs()))
        Hold(next - NowMs());
    Hold(end - NowMs());
}

} // namespace quintaro::shell
