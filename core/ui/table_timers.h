#pragma once
// The five timers of the table: win blink, attract mode, message show and hide, the return
// to the attract mode after game over.
#include "model/timer.h"

namespace quintaro {

class Game;

void OnTableTimer(Game &g, Timer &timer);
void AttractTick(Game &g);

} // namespace quintaro
