/*
 * Deals random cards into the empty slots of a hand and counts what is dealt or unheld. Cards
 * already in the state's DealtCards are drawn again, and each accepted card is recorded there, so
 * later calls avoid it too.
 */
#include "engine/deal.h"

#include <cmath>

namespace quintaro {
namespace {

// The record of the cards dealt has a slot for each of the 52; a repeat accepted once all are
// out goes into slot 0.
void RecordDealt(TableState &s, int card) {
    std::size_t slot = 0;
    for (std::size_t i = 1; i < kCardArraySize && slot == 0; ++i)
        if (s.DealtCards[i].Card == 0)
            slot = i;
    s.DealtCards[slot].Card = static_cast<int16_t>(card);
}

} // namespace

bool IsDealt(const TableState &s, int card) {
    return Contains(s.DealtCards, card);
}

int CountDealt(const TableState &s) {
    int count = 0;
    for (int i = 1; i < kCardArraySize; ++i)
        if (s.DealtCards[static_cast<std::size_t>(i)].Card != 0)
            ++count;
    return count;
}

int CountUnheld(const TableState &s) {
    int count = 0;
    for (int i = 1; i <= 5; ++i)
        if (!s.Held[static_cast<std::size_t>(i)])
            ++count;
    return count;
}

void DealCards(const Table &t, CardArray &hand, int count, int &minRank) {
    TableState &s = t.state;
    int draws = 0;
    for (int n = 0; n < count; ++n) {
        const int slot = FirstEmptySlot(hand);
        // A hand with no empty slot takes no card, and the remaining rounds pass without drawing.
        if (slot == 0)
            continue;
        int card = 0;
        for (;;) {
            t.random.ReseedFromClock();
            const double r = t.random.Uniform();
            // For r from 0 up to but not including 1 this gives minRank to 13: with minRank 11 and
            // r 0.5, 3 * 0.5 + 11 = 12.5, so rank 12.
            const int rank = static_cast<int>(std::floor((13 - minRank + 1) * r + minRank));
            const double r2 = t.random.Uniform();
            const int suit = static_cast<int>(std::floor(r2 * 4 + 1));
            card = MakeCard(suit, rank);
            ++draws;
            // The count runs over the whole call, not per card. Lowering minRank widens the choice
            // when high ranks run short, and the caller sees the change through the reference.
            if (draws > 200)
                minRank = 1;
            // Past 3000 draws a repeat is accepted, or the loop could not end once all 52 cards
            // are out.
            if (draws > 3000 || !IsDealt(s, card))
                break;
        }
        hand[static_cast<std::size_t>(slot)].Card = static_cast<int16_t>(card);
        RecordDealt(s, card);
    }
}

} // namespace quintaro
