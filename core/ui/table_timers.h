#pragma once
// The five timers of the table: win blink, attract mode, message show and hide, the return
// to the attract mode after game over.
#include "engine/chip_counts.h"
#include "model/timer.h"

namespace quintaro {

class Game;

// The attract mode's piles: the random counts shown, and the denomination each changes next.
struct AttractPiles {
    ChipCounts credit, bet;
    int creditStep = 0, betStep = 0;
};

void OnTableTimer(Game &g, Timer &timer);
void AttractTick(Game &g);

} // namespace quintaro
