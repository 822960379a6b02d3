#pragma once
#include <cstdint>

namespace quintaro {

// Time as the game sees it. The desktop program uses real time and plays the table's pauses as
// a timeline after the move; the headless driver a virtual clock that only moves when told to.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the program started, as the game counts them: a pause of the table
    // moves them on at once, whether or not the screen has shown it yet.
    virtual int64_t NowMs() = 0;
    // Microseconds of the time of day, for mixing into the random generator.
    virtual int64_t TimeOfDayMicros() = 0;
    // The table as it stands stays shown this long before what follows; no input and no timer
    // is handled in between. The move goes on at once: the screen catches up.
    virtual void Hold(int64_t ms) = 0;
    // The same, while the game's timers keep ticking (their changes shown as they fall due).
    virtual void HoldWithTimers(int64_t ms) = 0;
};

} // namespace quintaro
