#pragma once
// One function per sound of the game; each returns the finished, normalised sound.
#include "synth.h"

namespace quintaro::sound {

Buffer makeClick();
Buffer makeCardFlick(int position); // 1..5, a little higher for each position
Buffer makeHoldToggle();
Buffer makeCardTurn();
Buffer makeDrumroll();

Buffer makeWinChime(bool second);
Buffer makeLose();
Buffer makeShutdown();

Buffer makeApplause();
Buffer makeCheer();

Buffer makeExcellentFanfare();
Buffer makeHallelujah();

Buffer makeMusicLoop();

} // namespace quintaro::sound
