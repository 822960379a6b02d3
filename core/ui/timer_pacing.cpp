/*
 * Holds the attract timer's ticks back to one wake a frame, then catches them up in order, while
 * other timers still wake on time.
 */
#include "ui/timer_pacing.h"

#include "program/game.h"
#include "ui/events.h"
#include "ui/window_state.h"

#include <algorithm>

namespace quintaro {

int64_t PacedWake(Game &g, int64_t due, int64_t lastWake, int frameMs) {
    Timer *attract = g.main.attractStep;
    if (!attract->enabled || attract->nextDue != due || TimerResting(g, *attract))
        return due;
    // With due 1010, lastWake 1000 and frameMs 16 the wake is 1016; another timer due at 1012
    // pulls it to 1012, and one overdue since 1005 only to 1010.
    int64_t wake = std::max(due, lastWake + frameMs);
    for (auto [form, timer] : g.AllTimers())
        if (timer != attract && timer->enabled && timer->interval > 0)
            wake = std::min(wake, std::max(due, timer->nextDue));
    return wake;
}

void RunHeldTimers(Game &g, int64_t heldUntil, int64_t now) {
    for (int64_t due = NextTimerDue(g); due >= 0 && due < heldUntil && !g.exited;
         due = NextTimerDue(g))
        RunDueTimers(g, due);
    RunDueTimers(g, now);
}

} // namespace quintaro
