#include "engine/scoring.h"

#include "engine/paytable.h"
#include "presentation/layout.h"
#include "presentation/messages.h"
#include "ui/game.h"

namespace quintaro {

void ScorePlayerHand(Game &g) {
    TableState &s = g.state;
    s.PlayerResult = EvaluateHand(s.PlayerHand, 0);
    if (s.PlayerResult.Category > s.Stats.BestCategory)
        s.Stats.BestCategory = s.PlayerResult.Category;
    if (IsWinningHand(s.PlayerResult)) {
        s.Win = static_cast<int32_t>(PaytableValue(s.Bet, s.PlayerResult.Category));
        g.StartTimer(*g.main.Timer1);
        if (!MessageShown(g))
            PaintRowNormal(g, s.PlayerResult.Category);
    }
}

} // namespace quintaro
