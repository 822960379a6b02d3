/*
 * Builds one HandRecord in g.coach.hand while a hand is played, then queues it and writes it to
 * the history. NoteHold creates the record, NoteFinalHand and the double-up calls fill it in, and
 * FinishHand completes it; without a record these later calls do nothing. The verdict is kept
 * apart from the record, so the trainer can have one while no history is written.
 */
#include "coach/hand_recorder.h"

#include "coach/trainer.h"
#include "engine/analysis/rules.h"
#include "language/language.h"
#include "ports/hand_history.h"
#include "presentation/stage.h"

namespace quintaro::coach {
namespace {

std::array<int16_t, 5> HandCards(const CardArray &hand) {
    std::array<int16_t, 5> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = hand[i + 1].Card;
    return cards;
}

void TellOnce(Stage &g, bool &told, const char *key) {
    if (told)
        return;
    // Set before the box opens, so a call made while it is showing cannot open a second one.
    told = true;
    std::string text = GetText(g, key);
    const std::string detail = g.ports.history->Detail();
    if (!detail.empty())
        text += "\r\n" + detail;
    g.ports.boxes.Show(text, g.main.caption, BoxButtons::Ok, BoxIcon::Exclamation);
}

// Writes the finished hands in the order they ended, up to one that another program keeps
// out for now; a history that cannot be used is told once and left alone.
void WriteKeptHands(Stage &g) {
    CoachState &c = g.coach;
    std::size_t written = 0;
    for (; written < c.unwritten.size(); ++written) {
        const HistoryWrite result = g.ports.history->Append(c.unwritten[written]);
        // This hand and those after it stay queued, and the next finished hand tries them again in
        // the same order.
        if (result == HistoryWrite::kBusy)
            break;
        if (result == HistoryWrite::kFailed) {
            // The queue is dropped, and the historyOff flag that TellOnce sets keeps NoteHold and
            // FinishHand from recording more.
            c.unwritten.clear();
            TellOnce(g, c.historyOff, "HisOf");
            return;
        }
        if (result == HistoryWrite::kWrittenAfterMovingAside)
            TellOnce(g, c.movedAsideTold, "HisMv");
    }
    c.unwritten.erase(c.unwritten.begin(),
                      c.unwritten.begin() + static_cast<std::ptrdiff_t>(written));
}

} // namespace

void NoteNewGame(Stage &g) {
    g.coach.hand.reset();
    g.coach.verdict.reset();
    // Stays set across deals until FinishHand passes it to a record as StartsGame.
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
    if (!recording && !TrainerOn(g))
        return;
    HandRecord hand;
    hand.Bet = s.Bet;
    hand.Staked = s.Bet;
    hand.Dealt = HandCards(s.PlayerHand);
    for (std::size_t i = 0; i < hand.Dealt.size(); ++i) {
        if (!IsValidCard(hand.Dealt[i]))
            return; // a hand without its five cards has no verdict
        // Slots count from 1 and bits from 0: marks in slots 1 and 3 give 1 | 4 = 5.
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
    // FinishHand measures the chips added after the draw against this credit.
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
    // A hand that does not win gets 0 whatever the state holds, because FinishHand takes a Win of
    // 0 as not paid.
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
    // Cleared before writing, so a second call for the same hand finds no record and adds nothing.
    c.hand.reset();
    // The first step of a double-up game deals its cards; only the later ones are choices.
    if (hand.DoubleGame != 0 && hand.DoubleSteps > 0)
        --hand.DoubleSteps;
    // A credit of 500 at the draw and 480 before the payout means 20 more chips were staked on top
    // of the bet.
    hand.Staked += static_cast<int64_t>(c.creditAtDraw - creditBeforePayout);
    hand.Payout = payout;
    // Win is tested first; a hand that won but pays out nothing must have lost its win in a
    // double-up.
    hand.End = hand.Win == 0 ? HandEnd::kNotPaid
               : payout > 0  ? HandEnd::kCollected
                             : HandEnd::kLost;
    hand.CreditAfter = g.state.Credit;
    hand.StartsGame = c.gameStarted;
    c.gameStarted = false;
    c.unwritten.push_back(std::move(hand));
    WriteKeptHands(g);
}

} // namespace quintaro::coach
