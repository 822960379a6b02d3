#include "engine/heartbeat.h"

#include "engine/phases.h"
#include "engine/rounding.h"

#include <cmath>

namespace quintaro {
namespace {

void ComputerRaises(const Table &t) {
    TableState &s = t.state;
    s.ChipsEnabled = false;
    t.random.ReseedFromClock();
    s.RaiseAmount = std::floor(t.random.Uniform() * s.Bet + 1);
    if (s.RaiseAmount > s.Credit)
        s.RaiseAmount = s.Credit;
    s.Bet = ToInt32(s.Bet + s.RaiseAmount);
    s.RaiseLimit = s.Bet;
    t.events.RaiseChanged();
    t.events.ComputerRaised();
    t.events.BetChanged(BetChips::ComputerAdds);
    t.events.PaytableChanged();
}

void ReportStep(const Table &t, fact::ShowdownStep::Ending ending) {
    const TableState &s = t.state;
    const auto turned = [](const CardArray &hand, int shown) {
        std::array<bool, 6> places{};
        for (int i = 1; i <= 5; ++i)
            places[static_cast<std::size_t>(i)] = i <= shown;
        return CardsAt(hand, places);
    };
    t.facts.Happened(fact::ShowdownStep{turned(s.PlayerHand, s.PlayerShown),
                                        turned(s.ComputerHand, s.ComputerShown), s.ComputerAhead,
                                        s.RaiseAmount, ending});
}

void PlayerLeads(const Table &t) {
    TableState &s = t.state;
    s.RaiseLimit = s.Bet;
    s.ChipsEnabled = true;
    t.events.PlayerMayRaise();
}

} // namespace

bool HeartbeatRunning(const TableState &s) {
    // A passed, lost, folded or abandoned Heartbeat leaves its number in DoubleGame; only
    // the phase tells whether it still runs.
    return s.DoubleGame == kHeartbeat && s.Phase == TablePhase::Doubling;
}

void HeartbeatRevealStep(const Table &t) {
    TableState &s = t.state;
    ClearCardMarks(s.PlayerHand);
    ClearCardMarks(s.ComputerHand);
    if (s.ComputerShown < 6)
        t.events.ComputerCardShown(s.ComputerShown, s.ComputerNext, !s.FirstReveal);
    if (s.PlayerShown < 6)
        t.events.PlayerCardShown(s.PlayerShown, s.PlayerShown, !s.FirstReveal);
    const HandResult player = EvaluateHand(s.PlayerHand, s.PlayerShown);
    const HandResult computer = EvaluateHand(s.ComputerHand, s.ComputerShown);
    s.ComputerAhead = ComputerWinsShowdown(player, computer);
    if (s.PlayerShown == 5 && s.ComputerShown == 5) {
        if (s.ComputerAhead) {
            ReportStep(t, fact::ShowdownStep::Ending::ComputerWon);
            EnterPhase(t, TablePhase::DoubleLost);
        } else {
            s.WinStreak = 10; // a won showdown counts as the longest streak
            s.Win = s.Bet;
            // Nothing is left to raise: chips put on the pot now would be lost at collecting.
            s.ChipsEnabled = false;
            ReportStep(t, fact::ShowdownStep::Ending::PlayerWon);
            s.DoubleGame = kNoDoubleGame;
            s.Stats.HeartbeatWins += 1;
        }
        return;
    }
    s.RaiseAmount = 0;
    t.events.RaiseChanged();
    if (s.ComputerAhead)
        ComputerRaises(t);
    else
        PlayerLeads(t);
    t.events.RaiseCaptionChanged();
    s.FirstReveal = false;
    ReportStep(t, fact::ShowdownStep::Ending::None);
}

void HeartbeatStep(const Table &t) {
    TableState &s = t.state;
    t.events.MessageHidden();
    const auto computerTurns = [&s] {
        ++s.ComputerShown;
        ++s.ComputerNext;
    };
    // The side that is behind draws level first.
    if (s.ComputerAhead) {
        if (s.PlayerShown < 5)
            ++s.PlayerShown;
        else
            computerTurns();
    } else {
        if (s.ComputerShown < 5)
            computerTurns();
        else
            ++s.PlayerShown;
    }
    // The raise that stands is the player's own or the computer's that the player now calls.
    s.OwnStakeInPot += s.RaiseAmount;
    if (!s.ComputerAhead && ComputerFolds(s)) {
        // The press that makes the computer fold is a step of the game like any other.
        ReportStep(t, fact::ShowdownStep::Ending::ComputerFolded);
        s.Win = s.Bet;
        s.Stats.HeartbeatWins += 1; // the fold gives the player the game as a showdown would
        EnterPhase(t, TablePhase::Collecting);
        return;
    }
    if (s.ComputerAhead)
        s.Credit -= s.RaiseAmount;
    s.Bet = ToInt32(s.Bet + s.RaiseAmount);
    t.facts.Happened(fact::PotSettled{s.Bet, s.Credit});
    t.events.CreditChanged(CreditChips::Set);
    t.events.BetChanged(s.ComputerAhead ? BetChips::PlayerAdds : BetChips::ComputerAdds);
    EnterPhase(t, TablePhase::Doubling);
}

void PassHeartbeat(const Table &t) {
    t.facts.Happened(fact::HeartbeatPassed{});
    EnterPhase(t, TablePhase::DoubleLost);
}

bool ComputerFolds(TableState &s) {
    ClearMarks(s.PlayerHand);
    ClearMarks(s.ComputerHand);
    const HandResult player = EvaluateHand(s.PlayerHand, 5);
    const HandResult computer = EvaluateHand(s.ComputerHand, 5);
    return s.RaiseAmount != 0 && s.ComputerShown == 5 && !ComputerWinsShowdown(player, computer);
}

} // namespace quintaro
