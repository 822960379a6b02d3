#pragma once
#include <cstdint>

namespace quintaro {

// Time as the game sees it. The desktop program uses real time; the headless driver a
// virtual clock that only moves when told to.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the program started.
    virtual int64_t NowMs() = 0;
    // Microseconds of the time of day, for mixing into the random generator.
    virtual int64_t TimeOfDayMicros() = 0;
    // A pause in which no input and no timer is handled; what was repainted stays shown.
    virtual void WaitBlocking(int64_t ms) = 0;
    // A pause in which timers and input keep running.
    virtual void WaitProcessingEvents(int64_t ms) = 0;
};

} // namespace quintaro
