#include "engine/deal.h"

#include <cmath>

namespace quintaro {

bool IsDealt(const TableState &s, int card) {
    return Contains(s.DealtCards, card);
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
        if (slot == 0)
            continue;
        int card = 0;
        for (;;) {
            t.random.ReseedFromClock();
            const double r = t.random.Uniform();
            const int rank = static_cast<int>(std::floor((13 - minRank + 1) * r + minRank));
            const double r2 = t.random.Uniform();
            const int suit = static_cast<int>(std::floor(r2 * 4 + 1));
            card = MakeCard(suit, rank);
            ++draws;
            if (draws > 200)
                minRank = 1;
            if (draws > 3000 || !IsDealt(s, card))
                break;
        }
        hand[static_cast<std::size_t>(slot)].Card = static_cast<int16_t>(card);
        const int record = FirstEmptySlot(s.DealtCards);
        s.DealtCards[static_cast<std::size_t>(record)].Card = static_cast<int16_t>(card);
    }
}

} // namespace quintaro
