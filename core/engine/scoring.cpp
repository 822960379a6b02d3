/*
 * Rates the player's hand as it lies; a losing hand leaves Win untouched, so its readers must test
 * the result first.
 */
#include "engine/scoring.h"

#include "engine/paytable.h"

namespace quintaro {

void ScorePlayerHand(const Table &t) {
    TableState &s = t.state;
    s.PlayerResult = EvaluateHand(s.PlayerHand, 0);
    if (s.PlayerResult.Category > s.Stats.BestCategory)
        s.Stats.BestCategory = s.PlayerResult.Category;
    if (IsWinningHand(s.PlayerResult))
        s.Win = static_cast<int32_t>(PaytableValue(s.Bet, s.PlayerResult.Category));
}

} // namespace quintaro
