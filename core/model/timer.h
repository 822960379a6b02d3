#pragma once
#include <cstdint>
#include <string>

namespace quintaro {

// A window timer: ticks every interval ms while enabled; switching it off and on (or a new
// interval) restarts the countdown.
struct Timer {
    std::string name;
    int interval = 0;
    bool enabled = false;
    std::string tag;
    int64_t nextDue = 0;

    void Start(int64_t now) {
        enabled = true;
        nextDue = now + interval;
    }
    void Stop() { enabled = false; }
    void Restart(int ms, int64_t now) {
        interval = ms;
        Start(now);
    }
    bool Due(int64_t now) const { return enabled && interval > 0 && nextDue <= now; }
};

} // namespace quintaro
