#pragma once
// Hands like a player's, made up from a seed, for histories of any size: games of some tens of
// hands, final hands about as often as in real play, a mistake now and then, double-ups that
// pay or lose.
#include "coach/hand_record.h"

#include <cstdint>

namespace quintaro {

class HandHistory;

// The n-th hand (from 0) of the made-up history.
coach::HandRecord GeneratedHand(int64_t n);
// Appends hands 0..count-1 through the history's port; false at the first hand not written.
bool AppendGeneratedHands(HandHistory &history, int64_t count);

} // namespace quintaro
