#pragma once
// The attract mode changes the table a hundred times a second, more often than a screen shows
// a new picture: the table wakes for it once a frame and runs the ticks held back, each at its
// own time, so that every frame shows what it would have shown had the table woken for each.
#include <cstdint>

namespace quintaro {

class Game;

// When to wake for the timer due next (at due): at that time, or, with the attract mode due
// next, frameMs after the last wake, but never past the time of another timer.
int64_t PacedWake(Game &g, int64_t due, int64_t lastWake, int frameMs);
// Runs the timers due before heldUntil (the time the wake was set for) each at its own time,
// in order; then what is due by now ticks once, as a late timer does.
void RunHeldTimers(Game &g, int64_t heldUntil, int64_t now);

} // namespace quintaro
