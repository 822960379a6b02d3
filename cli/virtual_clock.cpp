/*
 * Moves time in hops from one due time to the next, running timers at each, before settling on the
 * target.
 */
#include "virtual_clock.h"

#include <algorithm>

namespace quintaro {

void VirtualClock::Advance(int64_t ms) {
    const int64_t target = now_ + std::max<int64_t>(ms, 0);
    if (runTimers) {
        for (int64_t next = runTimers(now_); next >= 0 && next <= target; next = runTimers(now_))
            now_ = std::max(now_, next);
    }
    now_ = target;
}

} // namespace quintaro
