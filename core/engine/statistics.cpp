/*
 * Puts every figure of the game's statistics back to zero.
 */
#include "engine/statistics.h"

#include "ui/game.h"

namespace quintaro {

void ResetStatistics(Game &g) {
    g.state.Stats = Statistics{};
}

} // namespace quintaro
