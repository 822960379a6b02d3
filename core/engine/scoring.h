#pragma once
#include "engine/table.h"

namespace quintaro {

// Scores the player's hand: result, best category, win, and the win blink.
void ScorePlayerHand(const Table &t);

} // namespace quintaro
