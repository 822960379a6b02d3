#include "presentation/advisor.h"

#include "engine/analysis/deck.h"
#include "engine/analysis/hold_ranking.h"
#include "engine/analysis/paytable_return.h"
#include "ui/game.h"
#include "ui/settings.h"

#include <array>
#include <cstdio>

namespace quintaro {

bool AdvisorOn(const Game &g) {
    return g.main[g.main.mnuAdvisor].checked;
}

void ToggleAdvisor(Game &g) {
    Control &item = g.main[g.main.mnuAdvisor];
    item.checked = !item.checked;
    WriteSetting(g, "Advisor", item.checked ? "S" : "N");
    UpdateAdvisorPanel(g);
}

std::string AdviceText(const Game &g) {
    std::array<int, analysis::kHandSize> hand{};
    for (int i = 0; i < analysis::kHandSize; ++i)
        hand[static_cast<std::size_t>(i)] =
            analysis::CodeToIndex(g.state.PlayerHand[static_cast<std::size_t>(i + 1)].Card);
    const auto best = analysis::RankHolds(analysis::GamePaytable(), hand).front();
    std::string text = "HOLD";
    for (int i = 0; i < analysis::kHandSize; ++i)
        if (best.Outcomes.HeldMask & (1U << i))
            text += " " + std::to_string(i + 1);
    if (best.Outcomes.HeldMask == 0)
        text += " -";
    char value[32];
    std::snprintf(value, sizeof value, "EV %.2f", best.ExpectedValue * g.state.Bet);
    return text + "\r" + value;
}

void UpdateAdvisorPanel(Game &g) {
    Control &panel = g.main[g.main.LblAdvisor];
    bool dealt = g.state.Phase == "Giocata";
    for (int i = 1; i <= 5; ++i)
        dealt = dealt && IsValidCard(g.state.PlayerHand[static_cast<std::size_t>(i)].Card);
    panel.visible = AdvisorOn(g) && dealt;
    if (panel.visible)
        panel.caption = AdviceText(g);
}

std::string PaytableReturnText(Game &g) {
    if (g.paytableReturn.empty()) {
        const double value = analysis::AnalysePaytable(analysis::GamePaytable()).Return;
        char text[32];
        std::snprintf(text, sizeof text, "%.4f %%", value * 100);
        g.paytableReturn = text;
    }
    return g.paytableReturn;
}

} // namespace quintaro
