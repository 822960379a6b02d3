#include "coach/double_up_odds_panel.h"

#include "engine/deal.h"
#include "engine/table_state.h"
#include "language/decimal_text.h"
#include "language/language.h"
#include "presentation/advisor.h"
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

// Hands are read from slot 1, so slot 0 is skipped, and a count above 5 is cut to the five cards.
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
    // Must follow the toggle, because the labels depend on the tick that OddsOn reads.
    UpdateOddsLabels(g);
}

HeartbeatPosition HeartbeatPositionOf(const TableState &s, bool knownLost) {
    HeartbeatPosition p;
    p.cards.PlayerShown = FirstCards(s.PlayerHand, s.PlayerShown);
    p.cards.ComputerShown = FirstCards(s.ComputerHand, s.ComputerShown);
    const CardSet showdown = DealtSet(s.PlayerHand) | DealtSet(s.ComputerHand);
    p.cards.SeenBefore = DealtSet(s.DealtCards) & ~showdown;
    // The raise open is already in the pot; the player's own chips of it are out of the
    // credit too.
    p.raise = static_cast<int64_t>(s.RaiseAmount);
    p.pot = s.Bet - p.raise;
    p.credit = static_cast<int64_t>(s.Credit) + (s.ComputerAhead ? 0 : p.raise);
    // The pot began as the hand's win, and every raise since was called: half of what it
    // grew by is the player's.
    p.stake = (p.pot + s.Win) / 2;
    p.knownLost = knownLost;
    return p;
}

void NoteHeartbeatCall(Stage &g) {
    const TableState &s = g.state;
    // It saw all its cards and called the player's raise: it does not lose.
    if (s.DoubleGame == kHeartbeat && !s.ComputerAhead && s.ComputerShown == 5 &&
        s.RaiseAmount != 0)
        g.coach.heartbeatLost = true;
}

std::optional<TableOdds> CurrentOdds(const Stage &g) {
    const TableState &s = g.state;
    if (s.Phase != TablePhase::Doubling)
        return std::nullopt;
    TableOdds odds;
    odds.DoubleGame = s.DoubleGame;
    if (s.DoubleGame == kHeartbeat) {
        const HeartbeatPosition position = HeartbeatPositionOf(s, g.coach.heartbeatLost);
        odds.Showdown = HeartbeatOdds(position.cards);
        odds.Decision = g.coach.heartbeatSolver->Values(position);
        return odds;
    }
    if (s.DoubleGame != kRedAndBlack && s.DoubleGame != kUpAndDown)
        return std::nullopt;
    // The draw of the last unseen card ends the run unjudged: no odds for it.
    if (s.ComputerNext < 2 || CountDealt(s) >= 51)
        return std::nullopt;
    const CardSet out = DealtSet(s.DealtCards);
    const int previous = s.ComputerHand[static_cast<std::size_t>(s.ComputerNext - 1)].Card;
    const int guessesLeft = 51 - CountDealt(s);
    odds.Guess = s.DoubleGame == kRedAndBlack ? RedBlackOdds(out) : UpDownOdds(previous, out);
    odds.Values = s.DoubleGame == kRedAndBlack ? RedBlackValues(out, guessesLeft)
                                               : UpDownValues(previous, out, guessesLeft);
    return odds;
}

std::string ChipsText(const Stage &g, double chips) {
    const std::string text = DecimalText(g, chips, 1);
    return text.starts_with('-') ? text : "+" + text;
}

std::string PercentText(const Stage &g, double chance, bool estimate) {
    return (estimate ? "~" : "") + DecimalText(g, chance * 100, 1) + " %";
}

void UpdateOddsLabels(Stage &g) {
    MainForm &m = g.main;
    Control &first = m[m.LblOdds1];
    Control &second = m[m.LblOdds2];
    Control &choice = m[m.LblOdds3];
    first.visible = second.visible = choice.visible = false;
    const bool valuesWanted = OddsOn(g) || AdvisorOn(g);
    if (!valuesWanted)
        return;
    const auto odds = CurrentOdds(g);
    if (!odds)
        return;
    if (odds->DoubleGame == kHeartbeat) {
        first.caption = GetText(g, "OddsW") + " " +
                        PercentText(g, odds->Showdown.PlayerWins, !odds->Showdown.Exact);
        first.visible = OddsOn(g);
        const HeartbeatValues &v = odds->Decision;
        if (!v.solved)
            return;
        // What Ok is worth (calling, or the best raise), and passing or not raising.
        if (v.computerLeads) {
            choice.caption = GetText(g, "OddCl") + " " + ChipsText(g, v.call) + "\r" +
                             GetText(g, "OddPs") + " " + ChipsText(g, v.pass);
        } else {
            const auto best = static_cast<std::size_t>(v.bestRaise);
            choice.caption = GetText(g, "OddRs") + " " + std::to_string(v.bestRaise) + " " +
                             ChipsText(g, v.raises[best]) + "\r" + GetText(g, "OddRs") + " 0 " +
                             ChipsText(g, v.raises.front());
        }
        choice.visible = true;
        return;
    }
    // Against collecting now: one more guess, and the best play from here.
    const double stake = g.state.Win;
    choice.caption = GetText(g, "OddGs") + " " + ChipsText(g, stake * (odds->Values.once - 1)) +
                     "\r" + GetText(g, "OddBs") + " " + (odds->Values.bestExact ? "" : "~") +
                     ChipsText(g, stake * (odds->Values.best - 1));
    choice.visible = true;
    if (!OddsOn(g))
        return;
    first.caption = PercentText(g, odds->Guess.First);
    second.caption = PercentText(g, odds->Guess.Second);
    first.visible = second.visible = true;
}

} // namespace quintaro::coach
