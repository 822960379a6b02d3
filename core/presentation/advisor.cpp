/*
 * Shows the best hold for the dealt hand in the advisor panel, and the paytable's overall return
 * as text. UpdateAdvisorPanel decides whether advice applies and then has AdviceText judge the
 * hand.
 */
#include "presentation/advisor.h"

#include "coach/hold_verdict.h"
#include "coach/ranked_holds_window.h"
#include "coach/trainer.h"
#include "engine/analysis/paytable_return.h"
#include "engine/analysis/shared_subset_outcome_table.h"
#include "language/decimal_text.h"
#include "language/language.h"
#include "presentation/stage.h"
#include "storage/settings.h"

#include <array>

namespace quintaro {

bool AdvisorOn(const Stage &g) {
    return g.main[g.main.mnuAdvisor].checked;
}

void ToggleAdvisor(Stage &g) {
    // The tick has to change first, because the panel update reads it through AdvisorOn.
    ToggleStoredTick(g, g.main.mnuAdvisor, "Advisor");
    UpdateAdvisorPanel(g);
}

std::string AdviceText(const Stage &g) {
    std::array<int16_t, analysis::kHandSize> hand{};
    unsigned held = 0;
    // PlayerHand counts from 1 and the mask's bits from 0: holding cards 1 and 3 gives 1 + 4 = 5.
    for (std::size_t i = 0; i < hand.size(); ++i) {
        hand[i] = g.state.PlayerHand[i + 1].Card;
        if (g.state.PlayerHand[i + 1].Marked)
            held |= 1U << i;
    }
    const coach::HoldVerdict verdict = coach::JudgeHold(analysis::GamePaytable(), hand, held);
    // Verdict values are multiplied by the bet, so 0.8 at a bet of 5 is shown as 4, with two
    // decimals.
    std::string text = GetText(g, "AdvHo") + " " + coach::HoldPositions(verdict.BestMask) + "\r" +
                       GetText(g, "AdvEV") + " " +
                       DecimalText(g, verdict.BestValue * g.state.Bet, 2);
    // The value of the player's own choice, while it falls short of the best.
    if (!verdict.Correct)
        text +=
            " " + GetText(g, "TrnYo") + " " + DecimalText(g, verdict.HeldValue * g.state.Bet, 2);
    return text;
}

void UpdateAdvisorPanel(Stage &g) {
    Control &panel = g.main[g.main.LblAdvisor];
    bool dealt = g.state.Phase == TablePhase::Holding;
    for (int i = 1; i <= 5; ++i)
        dealt = dealt && IsValidCard(g.state.PlayerHand[static_cast<std::size_t>(i)].Card);
    panel.visible = AdvisorOn(g) && dealt;
    if (panel.visible)
        panel.caption = AdviceText(g);
    // The ranking follows the deal alone, so it stays available while the advisor is off.
    g.main[g.main.mnuRanking].enabled = dealt;
    coach::RefreshRankedHolds(g);
}

std::string PaytableReturnText(Stage &g) {
    // The analysis runs on the first call only; later calls format the kept result. A return of
    // 0.95 is shown as 95 percent, with four decimals.
    if (!g.paytableReturn) {
        const analysis::Paytable paytable = analysis::GamePaytable();
        g.paytableReturn =
            analysis::AnalysePaytable(analysis::SharedSubsetOutcomeTable(paytable.Rules), paytable,
                                      analysis::MachineCores())
                .Return;
    }
    return DecimalText(g, *g.paytableReturn * 100, 4) + " %";
}

} // namespace quintaro
