/*
 * Builds the record of one hand in the coach's state while the hand is played, then hands it to
 * the history. NoteHold judges the hold and opens the record, the later notes fill it from the
 * table, and FinishHand takes it out, completes it and appends it. Without an open record the
 * later steps do nothing, so a hand that is not recorded needs no special path. NoteHold must run
 * while the dealt cards and their marks are still on the table.
 */
#include "coach/hand_recorder.h"

#include "coach/trainer.h"
#include "engine/analysis/rules.h"
#include "language/language.h"
#include "ports/hand_history.h"
#include "presentation/stage.h"

namespace quintaro::coach {
namespace {

// The table's cards start at slot 1, the record's at 0.
std::array<int16_t, 5> HandCards(const CardArray &hand) {
    std::array<int16_t, 5> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = hand[i + 1].Card;
    return cards;
}

// From this many hands waiting for another program to let the history go, the player is
// told: a lock held so long is no passing one.
constexpr std::size_t kTellWaitingFrom = 5;

void TellOnce(Stage &g, bool &told, std::string text) {
    if (told)
        return;
    told = true;
    const std::string detail = g.ports.history->Detail();
    if (!detail.empty())
        text += "\r\n" + detail;
    g.ports.boxes.Show(text, g.main.caption, BoxButtons::Ok, BoxIcon::Exclamation);
}

// Writes the finished hand; a history that cannot be used is told once and left alone.
void WriteHand(Stage &g, const HandRecord &hand) {
    CoachState &c = g.coach;
    switch (g.ports.history->Append(hand)) {
    case HistoryWrite::kWritten:
        break;
    case HistoryWrite::kWrittenAfterMovingAside:
        TellOnce(g, c.movedAsideTold, GetText(g, "HisMv"));
        break;
    case HistoryWrite::kBusy:
        // Up to four waiting hands pass without a word.
        if (const std::size_t waiting = g.ports.history->Waiting(); waiting >= kTellWaitingFrom) {
            std::string text = GetText(g, "HisBz");
            if (const auto at = text.find("%1"); at != std::string::npos)
                text.replace(at, 2, std::to_string(waiting));
            TellOnce(g, c.busyTold, text);
        }
        break;
    case HistoryWrite::kFailed:
        // The told flag is also the switch: once set, NoteHold opens no record and FinishHand
        // writes nothing.
        TellOnce(g, c.historyOff, GetText(g, "HisOf"));
        break;
    }
}

} // namespace

void NoteNewGame(Stage &g) {
    g.coach.hand.reset();
    g.coach.verdict.reset();
    g.coach.gameStarted = true;
}

void NoteDeal(Stage &g) {
    g.coach.hand.reset();
    g.coach.verdict.reset();
}

void NoteHold(Stage &g) {
    const TableState &s = g.state;
    CoachState &c = g.coach;
    c.hand.reset();
    c.verdict.reset();
    const bool recording = g.ports.history && !c.historyOff;
    // The trainer needs the verdict even when nothing is recorded.
    if (!recording && !TrainerOn(g))
        return;
    HandRecord hand;
    hand.Bet = s.Bet;
    hand.Staked = s.Bet;
    hand.WelcomeDeal = s.WelcomeDeal;
    hand.Dealt = HandCards(s.PlayerHand);
    for (std::size_t i = 0; i < hand.Dealt.size(); ++i) {
        if (!IsValidCard(hand.Dealt[i]))
            return; // a hand without its five cards has no verdict
        // Slots 1 and 3 marked set bits 0 and 2, so Held is 5.
        if (s.PlayerHand[i + 1].Marked)
            hand.Held |= 1U << i;
    }
    const HoldVerdict verdict = JudgeHold(analysis::GamePaytable(), hand.Dealt, hand.Held);
    hand.BestHold = verdict.BestMask;
    hand.HeldValue = verdict.HeldValue;
    hand.BestValue = verdict.BestValue;
    hand.Cost = verdict.Cost(s.Bet);
    c.verdict = verdict;
    c.verdictBet = s.Bet;
    c.creditAtDraw = s.Credit;
    if (recording)
        c.hand = hand;
}

void NoteFinalHand(Stage &g) {
    if (!g.coach.hand)
        return;
    HandRecord &hand = *g.coach.hand;
    hand.Final = HandCards(g.state.PlayerHand);
    hand.Category = g.state.PlayerResult.Category;
    // A win of 0 is what FinishHand reads as not paid.
    hand.Win = IsWinningHand(g.state.PlayerResult) ? g.state.Win : 0;
}

void NoteDoubleUpStart(Stage &g) {
    if (g.coach.hand)
        g.coach.hand->DoubleGame = g.state.DoubleGame;
}

void NoteDoubleUpStep(Stage &g) {
    if (g.coach.hand)
        ++g.coach.hand->DoubleSteps;
}

void FinishHand(Stage &g, int64_t payout, double creditBeforePayout) {
    CoachState &c = g.coach;
    if (!c.hand || !g.ports.history || c.historyOff)
        return;
    HandRecord hand = *c.hand;
    // Taken out before writing, so a second call finds no record and the hand is not written
    // twice.
    c.hand.reset();
    // The first step of a double-up game deals its cards; only the later ones are choices.
    if (hand.DoubleGame != 0 && hand.DoubleSteps > 0)
        --hand.DoubleSteps;
    // The credit lost since the draw is what the player added: bet 5, credit 100 then and 88 now
    // give 5 + 12 = 17.
    hand.Staked += static_cast<int64_t>(c.creditAtDraw - creditBeforePayout);
    hand.Payout = payout;
    // The win decides first: 20 won with payout 0 is lost, while 0 won is not paid.
    hand.End = hand.Win == 0 ? HandEnd::kNotPaid
               : payout > 0  ? HandEnd::kCollected
                             : HandEnd::kLost;
    hand.CreditAfter = g.state.Credit;
    // The early return above keeps the mark, so after unrecorded hands the next recorded one still
    // opens the game.
    hand.StartsGame = c.gameStarted;
    c.gameStarted = false;
    WriteHand(g, hand);
}

} // namespace quintaro::coach
