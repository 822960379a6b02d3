#include "coach/double_up_odds_panel.h"

#include "engine/deal.h"
#include "engine/table_state.h"
#include "language/decimal_text.h"
#include "language/language.h"
#include "presentation/stage.h"
#include "storage/settings.h"

namespace quintaro::coach {
namespace {

CardSet DealtSet(const CardArray &dealt) {
    CardSet cards = 0;
    for (const CardSlot &slot : dealt)
        cards |= CardBit(slot.Card);
    return cards;
}

std::vector<int16_t> FirstCards(const CardArray &hand, int count) {
    std::vector<int16_t> cards;
    for (int i = 1; i <= count && i <= 5; ++i)
        cards.push_back(hand[static_cast<std::size_t>(i)].Card);
    return cards;
}

} // namespace

bool OddsOn(const Stage &g) {
    return g.main[g.main.mnuOdds].checked;
}

void ToggleOdds(Stage &g) {
    ToggleStoredTick(g, g.main.mnuOdds, "Odds");
    UpdateOddsLabels(g);
}

std::optional<TableOdds> CurrentOdds(const Stage &g) {
    const TableState &s = g.state;
    if (s.Phase != TablePhase::Doubling)
        return std::nullopt;
    TableOdds odds;
    odds.DoubleGame = s.DoubleGame;
    if (s.DoubleGame == kHeartbeat) {
        ShowdownView view;
        view.PlayerShown = FirstCards(s.PlayerHand, s.PlayerShown);
        view.ComputerShown = FirstCards(s.ComputerHand, s.ComputerShown);
        const CardSet showdown = DealtSet(s.PlayerHand) | DealtSet(s.ComputerHand);
        view.SeenBefore = DealtSet(s.DealtCards) & ~showdown;
        odds.Showdown = HeartbeatOdds(view);
        return odds;
    }
    if (s.DoubleGame != kRedAndBlack && s.DoubleGame != kUpAndDown)
        return std::nullopt;
    // The draw of the last unseen card ends the run unjudged: no odds for it.
    if (s.ComputerNext < 2 || CountDealt(s) >= 51)
        return std::nullopt;
    const CardSet out = DealtSet(s.DealtCards);
    odds.Guess =
        s.DoubleGame == kRedAndBlack
            ? RedBlackOdds(out)
            : UpDownOdds(s.ComputerHand[static_cast<std::size_t>(s.ComputerNext - 1)].Card, out);
    return odds;
}

std::string PercentText(const Stage &g, double chance, bool estimate) {
    return (estimate ? "~" : "") + DecimalText(g, chance * 100, 1) + " %";
}

void UpdateOddsLabels(Stage &g) {
    MainForm &m = g.main;
    Control &first = m[m.LblOdds1];
    Control &second = m[m.LblOdds2];
    first.visible = second.visible = false;
    if (!OddsOn(g))
        return;
    const auto odds = CurrentOdds(g);
    if (!odds)
        return;
    if (odds->DoubleGame == kHeartbeat) {
        first.caption = GetText(g, "OddsW") + " " +
                        PercentText(g, odds->Showdown.PlayerWins, !odds->Showdown.Exact);
        first.visible = true;
        return;
    }
    first.caption = PercentText(g, odds->Guess.First);
    second.caption = PercentText(g, odds->Guess.Second);
    first.visible = second.visible = true;
}

} // namespace quintaro::coach
