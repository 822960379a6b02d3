/*
 * Shows how the last hold compares with the best one: the verdict and its bet are kept in g.coach,
 * the menu tick says whether they are wanted, and UpdateTrainerPlaque combines the two.
 * ToggleTrainer and ClearTrainerPlaque change one of these first and then call it, so the plaque
 * follows.
 */
#include "coach/trainer.h"

#include "coach/hold_verdict.h"
#include "language/decimal_text.h"
#include "language/language.h"
#include "presentation/stage.h"
#include "storage/settings.h"

namespace quintaro::coach {

bool TrainerOn(const Stage &g) {
    return g.main[g.main.mnuTrainer].checked;
}

void ToggleTrainer(Stage &g) {
    ToggleStoredTick(g, g.main.mnuTrainer, "Trainer");
    UpdateTrainerPlaque(g);
}

std::string HoldPositions(unsigned mask) {
    std::string text;
    // Bit i stands for position i + 1: mask 19 has bits 0, 1 and 4 and gives "1 2 5".
    for (int i = 0; i < 5; ++i)
        if (mask & (1U << i))
            text += (text.empty() ? "" : " ") + std::to_string(i + 1);
    return text.empty() ? "-" : text;
}

std::string TrainerText(const Stage &g, const HoldVerdict &verdict, int bet) {
    const auto Chips = [&g](double value) { return DecimalText(g, value, 2); };
    // Verdict values are per unit bet: 1.464 at a bet of 5 makes 7.32.
    const std::string best = " " + Chips(verdict.BestValue * bet);
    if (verdict.Correct)
        return GetText(g, "TrnOk") + "\r" + GetText(g, "TrnEV") + best;
    return GetText(g, "TrnBs") + " " + HoldPositions(verdict.BestMask) + "  " +
           GetText(g, "TrnEV") + best + "\r" + GetText(g, "TrnYo") + " #" +
           std::to_string(verdict.HeldRank) + "/" + std::to_string(verdict.Ranking.size()) + " " +
           GetText(g, "TrnEV") + " " + Chips(verdict.HeldValue * bet) + "\r" + GetText(g, "TrnCo") +
           " " + Chips(verdict.Cost(bet));
}

void UpdateTrainerPlaque(Stage &g) {
    Control &plaque = g.main[g.main.LblTrainer];
    const auto &verdict = g.coach.verdict;
    plaque.visible = TrainerOn(g) && verdict.has_value();
    // Visible implies a verdict, so it is dereferenced only here.
    if (plaque.visible)
        plaque.caption = TrainerText(g, *verdict, g.coach.verdictBet);
}

void ClearTrainerPlaque(Stage &g) {
    g.coach.verdict.reset();
    UpdateTrainerPlaque(g);
}

} // namespace quintaro::coach
