/*
 * Runs the double-up rounds in which a win is staked again, changing the shared TableState and
 * reporting each step through events and facts. StartDoubleUp picks the next allowed game and
 * prepares it, then enters the Doubling phase. In the guessing games GuessingStep draws a card,
 * and JudgeGuess compares the newest card with the guess or with the card before it. A right guess
 * goes through DoublingWon and a wrong one to the DoubleLost phase. ComputerNext is the slot of
 * the next card in the hand, while ComputerShown is its place in the visible row, and the two part
 * once the row has filled.
 */
#include "engine/double_up.h"

#include "engine/deal.h"
#include "engine/phases.h"

#include <limits>

namespace quintaro {
namespace {

bool GameAllowed(const TableState &s, int game) {
    return s.GamesAllowed[static_cast<std::size_t>(game)];
}

void SetUpHeartbeat(const Table &t) {
    TableState &s = t.state;
    t.events.WinBlinkStopped();
    t.events.HeartbeatTableShown();
    // The event is given the hand, so it has to come before the hand is cleared.
    t.events.CardsCovered(s.PlayerHand, Row::Player, false, true);
    ClearHand(s.PlayerHand);
    ClearHand(s.ComputerHand);
    int minRank = 10;
    DealCards(t, s.PlayerHand, 5, minRank);
    // DealCards can lower minRank to 1 through the reference, so the second hand needs it set
    // again.
    minRank = 10;
    DealCards(t, s.ComputerHand, 5, minRank);
    const std::array<bool, 6> all{false, true, true, true, true, true};
    t.facts.Happened(fact::CardsDealt{Row::Player, CardsAt(s.PlayerHand, all), false});
    t.facts.Happened(fact::CardsDealt{Row::Computer, CardsAt(s.ComputerHand, all), false});
    s.FirstReveal = true;
    ClearCardMarks(s.PlayerHand);
    ClearCardMarks(s.ComputerHand);
}

} // namespace

// Turns run from 1 to 4 and then back to 1, so heartbeat comes up twice in a round: after turn 4
// the next call gives turn 1, heartbeat again.
void RotateDoubleGame(TableState &s) {
    static constexpr int16_t kGameOfTurn[] = {0, kHeartbeat, kRedAndBlack, kUpAndDown, kHeartbeat};
    s.DoubleGameTurn = static_cast<int16_t>(s.DoubleGameTurn + 1);
    if (s.DoubleGameTurn == 5)
        s.DoubleGameTurn = 1;
    s.DoubleGame = kGameOfTurn[s.DoubleGameTurn];
}

// Other numbers are ignored, which also keeps them from being used as an index.
void ToggleDoubleGame(TableState &s, int game) {
    if (game == kRedAndBlack || game == kUpAndDown || game == kHeartbeat)
        s.GamesAllowed[static_cast<std::size_t>(game)] = !GameAllowed(s, game);
}

void StartDoubleUp(const Table &t) {
    TableState &s = t.state;
    if (!GameAllowed(s, kHeartbeat) && !GameAllowed(s, kRedAndBlack) &&
        !GameAllowed(s, kUpAndDown)) {
        t.events.NoDoubleGameAllowed();
        return;
    }
    // The poker hand is over: its holds go, and the win plays on.
    ClearHolds(t);
    s.ComputerShown = s.ComputerNext = s.PlayerShown = 1;
    t.events.CardsCovered(s.ComputerHand, Row::Computer, false, true);
    ClearHand(s.ComputerHand);
    // Ends because at least one game is allowed and the rotation passes through all three. With
    // only up-and-down allowed, turn 3 is followed by 4, 1 and 2, which are skipped, and then 3
    // again.
    do {
        RotateDoubleGame(s);
    } while (!GameAllowed(s, s.DoubleGame));
    t.facts.Happened(fact::DoubleUpStarted{s.DoubleGame, s.Win});
    if (s.DoubleGame == kHeartbeat)
        SetUpHeartbeat(t);
    else
        t.events.GuessButtonsShown();
    t.events.DoubleUpButtonsShown();
    EnterPhase(t, TablePhase::Doubling);
}

void GuessingStep(const Table &t) {
    TableState &s = t.state;
    int minRank = 1;
    DealCards(t, s.ComputerHand, 1, minRank);
    t.facts.Happened(fact::CardDrawn{
        s.ComputerShown, s.ComputerHand[static_cast<std::size_t>(s.ComputerNext)].Card});
    t.events.ComputerCardShown(s.ComputerShown, s.ComputerNext, false);
    // The last unseen card (the deck less every card the hand dealt) is drawn: the win is
    // collected, as no card is left to guess against it.
    if (CountDealt(s) >= 52) {
        t.events.DoubleUpClosed();
        EnterPhase(t, TablePhase::Collecting);
        return;
    }
    // From here the newest card is at ComputerNext - 1 and the one before it at ComputerNext - 2,
    // which JudgeGuess relies on.
    ++s.ComputerNext;
    ++s.ComputerShown;
    if (s.ComputerShown == 6) {
        // The row is full: it starts again from the card just drawn, which the next one is
        // judged against.
        t.events.CardsCovered(s.ComputerHand, Row::Computer, true, false);
        // Only the place in the row wraps; the hand keeps filling. After the fifth card, slot 5 is
        // shown again at place 1, and the sixth card goes to slot 6 and place 2.
        t.events.ComputerCardShown(1, s.ComputerNext - 1, true);
        s.ComputerShown = 2;
    }
}

void JudgeGuess(const Table &t, Guess choice) {
    TableState &s = t.state;
    // Entered before judging, because the card to be judged has to be drawn first.
    EnterPhase(t, TablePhase::Doubling);
    if (s.Phase != TablePhase::Doubling)
        return; // the deck ran out and the win was collected
    const int drawn = s.ComputerHand[static_cast<std::size_t>(s.ComputerNext - 1)].Card;
    const int previous = s.ComputerHand[static_cast<std::size_t>(s.ComputerNext - 2)].Card;
    bool judged = true;
    bool right = false;
    if (s.DoubleGame == kRedAndBlack) {
        // An empty slot has suit value 0 and is not red, so the extra test keeps it from passing
        // as black.
        right = choice == Guess::First ? IsRed(drawn) : !IsRed(drawn) && SuitValue(drawn) != 0;
    } else if (s.DoubleGame == kUpAndDown) {
        // The ace counts 1 here, below every other card. Both comparisons are strict, so an equal
        // rank loses whichever way the player guessed.
        right = choice == Guess::First ? CardRank(previous) < CardRank(drawn)
                                       : CardRank(drawn) < CardRank(previous);
    } else {
        // Heartbeat isn't decided by a guess, so the win and the phase are left alone.
        judged = false;
    }
    if (judged) {
        const bool first = choice == Guess::First;
        const auto card = static_cast<int16_t>(drawn);
        if (right) {
            // Doubles the win before the fact is recorded, so the fact carries the new amount.
            DoublingWon(t);
            t.facts.Happened(fact::GuessJudged{first, true, card, s.Win});
        } else {
            t.facts.Happened(fact::GuessJudged{first, false, card, 0});
            EnterPhase(t, TablePhase::DoubleLost);
        }
    }
    t.events.CreditChanged(CreditChips::OneByOne);
    t.events.BetChanged(BetChips::Set);
}

void DoublingWon(const Table &t) {
    TableState &s = t.state;
    // Doubled in 64 bits so that the limit can be tested without overflow. A win of 1073741823
    // becomes 2147483646, but 1073741824 would pass the 32-bit maximum, so Win and Bet stay as
    // they are while the streak and the statistics still count the round.
    const int64_t doubled = 2 * static_cast<int64_t>(s.Win);
    if (doubled <= std::numeric_limits<int32_t>::max()) {
        s.Win = static_cast<int32_t>(doubled);
        s.Bet = s.Win;
    }
    ++s.WinStreak;
    if (s.DoubleGame == kRedAndBlack)
        s.Stats.RedBlackWins += 1;
    else if (s.DoubleGame == kUpAndDown)
        s.Stats.UpDownWins += 1;
}

} // namespace quintaro
