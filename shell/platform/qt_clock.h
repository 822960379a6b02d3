#pragma once
// Real time. A blocking pause shows what the game changed and then sleeps without handling
// input or timers; the other pause runs the event loop.
#include "ports/clock.h"

#include <QElapsedTimer>

namespace quintaro::shell {

class TableShell;

class QtClock : public Clock {
  public:
    explicit QtClock(TableShell &shell);
    int64_t NowMs() override;
    int64_t TimeOfDayMicros() override;
    void WaitBlocking(int64_t ms) override;
    void WaitProcessingEvents(int64_t ms) override;

  private:
    TableShell &shell_;
    QElapsedTimer started_;
};

} // namespace quintaro::shell
