#pragma once
#include "ports/clock.h"

#include <functional>

namespace quintaro {

// Time that passes only when the script says so. Waits that let events run tick the timers
// that fall due while they wait.
class VirtualClock : public Clock {
  public:
    int64_t NowMs() override { return now_; }
    // A fixed time of day at the start, so that a seeded run repeats exactly.
    int64_t TimeOfDayMicros() override { return kStartOfDayMicros + now_ * 1000; }
    void Hold(int64_t ms) override {
        Held(ms);
        now_ += ms > 0 ? ms : 0;
    }
    void HoldWithTimers(int64_t ms) override {
        Held(ms);
        Advance(ms);
    }

    // Moves time on by ms, ticking due timers in order of time.
    void Advance(int64_t ms);
    // Runs the timers due at the current time and returns the next due time (-1: none).
    std::function<int64_t(int64_t now)> runTimers;
    // Told of each pause of the game as it starts: the table stays as it is for ms.
    std::function<void(int64_t ms)> onHold;

  private:
    void Held(int64_t ms) {
        if (ms > 0 && onHold)
            onHold(ms);
    }

    static constexpr int64_t kStartOfDayMicros = 12LL * 3600 * 1000000;
    int64_t now_ = 0;
};

} // namespace quintaro
