#pragma once
// Real time, with the table's pauses counted ahead of it: a pause records a frame of the
// table's timeline and moves the game's time on at once; the screen catches up as the
// timeline plays. The game's time never falls behind real time.
#include "ports/clock.h"

#include <QElapsedTimer>

namespace quintaro::shell {

class TableShell;

class QtClock : public Clock {
  public:
    explicit QtClock(TableShell &shell);
    int64_t NowMs() override;
    int64_t TimeOfDayMicros() override;
    void Hold(int64_t ms) override;
    void HoldWithTimers(int64_t ms) override;

  private:
    TableShell &shell_;
    QElapsedTimer started_;
    int64_t ahead_ = 0; // the end of the last pause recorded, in the game's time
};

} // namespace quintaro::shell
