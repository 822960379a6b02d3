#include "engine/phases.h"

#include "engine/deal.h"
#include "engine/double_up.h"
#include "engine/heartbeat.h"
#include "engine/money.h"
#include "engine/rounding.h"
#include "engine/scoring.h"

namespace quintaro {
namespace {

void CloseRaise(const Table &t) {
    t.events.RaiseClosed();
    t.state.RaiseLimit = 0;
}

// The cards of the combination found after the deal start out held for the player.
void HoldMarkedCards(const Table &t) {
    for (std::size_t i = 1; i <= 5; ++i)
        t.state.Held[i] = t.state.PlayerHand[i].Marked;
    t.facts.Happened(fact::HoldsChanged{t.state.Held, false});
}

// Whether a stake of nothing ended the game: the table then stays in the attract mode that
// game over set, instead of opening a betting round that would stake chips the player does
// not have. The hand has ended all the same: its holds and marks clear as the betting round
// would clear them.
bool StakeEndedGame(const Table &t) {
    TableState &s = t.state;
    if (s.Bet != 0 || s.Phase != TablePhase::Attract)
        return false;
    ClearMarks(s.PlayerHand);
    ClearHolds(t);
    return true;
}

void ReportScore(const Table &t, bool final) {
    const TableState &s = t.state;
    const bool won = IsWinningHand(s.PlayerResult);
    std::array<bool, 6> combination{};
    for (std::size_t i = 1; i <= 5; ++i)
        combination[i] = won && s.PlayerHand[i].Marked;
    t.facts.Happened(
        fact::HandScored{s.PlayerResult.Category, won ? s.Win : 0, final, combination});
}

// The table opens without a game: one chip shows on the bet, none in the credit.
void Opening(const Table &t) {
    t.events.TableOpened();
    t.state.Bet = 1;
    t.state.Credit = 0;
    t.state.ChipsEnabled = true;
}

void NewGame(const Table &t, const SavedHolding &holding) {
    TableState &s = t.state;
    RuleEvents &e = t.events;
    s.Stats = holding.Stats;
    CloseRaise(t);
    e.AttractModeLeft();
    s.Bet = 1;
    s.Credit = holding.Credit - 1; // one chip of the holding is staked at once
    t.facts.Happened(fact::GameStarted{s.LoadRequested, holding});
    e.CreditChanged(CreditChips::Set);
    e.BetChanged(BetChips::Set);
    e.PaytableChanged();
    e.GameChoiceOffered(false);
    // A restart or load in the middle of a paid hand or a double-up game ends it: its buttons
    // would otherwise collect or double the old win, or play on against the old cards.
    e.DoubleUpClosed();
    e.DoubleOffered(false);
    ClearHolds(t);
    EnterPhase(t, TablePhase::Betting);
    e.CardsCovered(s.PlayerHand, Row::Player, true, false);
    e.CardsCovered(s.PlayerHand, Row::Computer, true, false);
    e.PaytableRowsPlain();
    s.PlayerResult.Category = 0;
    e.OddsChanged();
}

void Betting(const Table &t) {
    TableState &s = t.state;
    t.events.PlayButtonLit(true);
    s.ChipsEnabled = true;
    t.events.CardsSelectable(false);
    ClearMarks(s.PlayerHand);
    ClearUnheld(s.DealtCards, false); // each hand is dealt from a full deck
    t.events.AdviceChanged();
}

void Holding(const Table &t) {
    TableState &s = t.state;
    s.Stats.HandsPlayed += 1;
    s.WinStreak = 0;
    s.OwnStakeInPot = 0;
    s.LastBet = s.Bet;
    s.ChipsEnabled = false;
    t.events.CardsSelectable(true);
}

void HandOver(const Table &t) {
    TableState &s = t.state;
    RuleEvents &e = t.events;
    e.CardsSelectable(false);
    if (IsWinningHand(s.PlayerResult)) {
        s.Stats.HandsWon += 1;
        s.Bet = s.Win; // the bet display now shows the amount at stake for doubling
        e.CreditChanged(CreditChips::OneByOne);
        e.BetChanged(BetChips::Set);
        s.ChipsEnabled = false;
        e.DoubleOffered(true);
        e.PlayButtonLit(false);
        return;
    }
    t.facts.Happened(fact::HandFinished{0, s.Credit});
    StakeLastBet(t);
    e.CreditChanged(CreditChips::Set);
    e.BetChanged(BetChips::Set);
    e.PaytableChanged();
    if (StakeEndedGame(t))
        return;
    EnterPhase(t, TablePhase::Betting);
    e.PlayButtonLit(true);
}

void Collecting(const Table &t) {
    TableState &s = t.state;
    RuleEvents &e = t.events;
    CloseRaise(t);
    e.WinBlinkStopped();
    const int64_t payout = s.Win;
    const double creditBeforePayout = s.Credit;
    CollectWin(t);
    t.facts.Happened(fact::HandFinished{payout, creditBeforePayout});
    e.OddsChanged();
    ClearHand(s.PlayerHand);
    e.PlayerCardsShown(false);
    ClearHolds(t);
    EnterPhase(t, TablePhase::Betting);
    StakeLastBet(t);
    e.CreditChanged(CreditChips::OneByOne);
    e.BetChanged(BetChips::Set);
    e.PaytableChanged();
    e.DoubleOffered(false);
    e.DoubleUpClosed();
}

void DoubleLost(const Table &t) {
    TableState &s = t.state;
    RuleEvents &e = t.events;
    CloseRaise(t);
    s.Win = 0;
    t.facts.Happened(fact::HandFinished{0, s.Credit});
    e.OddsChanged();
    StakeLastBet(t);
    e.CreditChanged(CreditChips::OneByOne);
    e.BetChanged(BetChips::Set);
    e.PaytableChanged();
    e.DoubleUpClosed();
    e.WinBlinkStopped();
    s.ChipsEnabled = true;
    e.DoubleOffered(false);
    if (StakeEndedGame(t))
        return;
    EnterPhase(t, TablePhase::Betting);
    e.DoubleLost();
}

void Doubling(const Table &t) {
    if (t.state.DoubleGame == kHeartbeat)
        HeartbeatRevealStep(t);
    else
        GuessingStep(t);
    t.events.OddsChanged();
}

} // namespace

// The switch has no default, so compilers that check enum switches can warn about a phase without
// a name; a value outside the enum gives an empty text.
const char *PhaseName(TablePhase phase) {
    switch (phase) {
    case TablePhase::Attract:
        return "Presentazione";
    case TablePhase::Opening:
        return "Inizializzazione";
    case TablePhase::NewGame:
        return "NewGame";
    case TablePhase::Betting:
        return "Puntata";
    case TablePhase::Holding:
        return "Giocata";
    case TablePhase::HandOver:
        return "FineMano";
    case TablePhase::Collecting:
        return "Incasso";
    case TablePhase::DoubleLost:
        return "PerditaRaddoppio";
    case TablePhase::Doubling:
        return "Raddoppio";
    }
    return "";
}

void EnterPhase(const Table &t, TablePhase phase) {
    t.state.Phase = phase;
    switch (phase) {
    case TablePhase::Attract:
        t.events.AttractModeEntered();
        break;
    case TablePhase::Opening:
        Opening(t);
        break;
    case TablePhase::NewGame:
        NewGame(t, SavedHolding{});
        break;
    case TablePhase::Betting:
        Betting(t);
        break;
    case TablePhase::Holding:
        Holding(t);
        break;
    case TablePhase::HandOver:
        HandOver(t);
        break;
    case TablePhase::Collecting:
        Collecting(t);
        break;
    case TablePhase::DoubleLost:
        DoubleLost(t);
        break;
    case TablePhase::Doubling:
        Doubling(t);
        break;
    }
}

void StartGame(const Table &t, const SavedHolding &holding) {
    t.state.Phase = TablePhase::NewGame;
    NewGame(t, holding);
}

void DealOrDraw(const Table &t) {
    TableState &s = t.state;
    RuleEvents &e = t.events;
    if (s.Phase == TablePhase::Attract)
        return;
    if (s.Bet == 0)
        MoveChip(t, 0, 0);
    e.WinBlinkStopped();
    if (s.Phase == TablePhase::Betting) {
        ClearHolds(t); // those of the hand before, whose cards lay on the table till now
        t.facts.Happened(fact::Drawing{true, {}});
        ClearUnheld(s.PlayerHand, false);
        e.CardsCovered(s.PlayerHand, Row::Player, true, false);
        e.MessageHidden();
        e.CardsCovered(s.PlayerHand, Row::Computer, false, false);
        ClearHand(s.PlayerHand);
        // A new game's first nine hands come from the high cards only, ten to king, then nine
        // to king and so on, as a welcome; unless the player asked for fair deals.
        int minRank =
            s.FairDeal || s.Stats.HandsPlayed >= 10 ? 1 : ToInt16(10 - s.Stats.HandsPlayed);
        s.WelcomeDeal = minRank > 1;
        DealCards(t, s.PlayerHand, 5, minRank);
        EnterPhase(t, TablePhase::Holding);
        t.facts.Happened(fact::CardsDealt{
            Row::Player, CardsAt(s.PlayerHand, {false, true, true, true, true, true}), true});
        e.PlayerCardsShown(true);
        ScorePlayerHand(t);
        ReportScore(t, false);
        HoldMarkedCards(t);
        e.AdviceChanged();
        return;
    }
    t.facts.Happened(fact::Drawing{false, s.Held});
    ClearUnheld(s.PlayerHand, false);
    e.CardsCovered(s.PlayerHand, Row::Player, true, false);
    ClearMarks(s.PlayerHand);
    int minRank = 1;
    DealCards(t, s.PlayerHand, CountUnheld(s), minRank);
    std::array<bool, 6> drawn{};
    for (std::size_t i = 1; i <= 5; ++i)
        drawn[i] = !s.Held[i];
    t.facts.Happened(fact::CardsDealt{Row::Player, CardsAt(s.PlayerHand, drawn), true});
    e.PlayerCardsShown(true);
    ScorePlayerHand(t);
    ReportScore(t, true); // the holds stay the player's own
    EnterPhase(t, TablePhase::HandOver);
    e.AdviceChanged();
}

void ClearHolds(const Table &t) {
    if (t.state.Held == std::array<bool, 6>{})
        return;
    t.state.Held = {};
    t.facts.Happened(fact::HoldsChanged{t.state.Held, false});
}

void ToggleHold(const Table &t, int index) {
    const auto slot = static_cast<std::size_t>(index);
    TableState &s = t.state;
    s.Held[slot] = !s.Held[slot];
    s.PlayerHand[slot].Marked = s.Held[slot];
    t.facts.Happened(fact::HoldsChanged{s.Held, true});
    t.events.AdviceChanged();
}

} // namespace quintaro
