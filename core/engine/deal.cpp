#include "engine/deal.h"

#include "ui/game.h"

#include <cmath>

namespace quintaro {

bool IsDealt(const Game &g, int card) {
    return Contains(g.state.DealtCards, card);
}

int CountUnheld(const Game &g) {
    int count = 0;
    for (int i = 1; i <= 5; ++i)
        if (g.main[g.main.ImgButHold[static_cast<std::size_t>(i)]].tag != "H")
            ++count;
    return count;
}

void DealCards(Game &g, CardArray &hand, int count, int &minRank) {
    int draws = 0;
    for (int n = 0; n < count; ++n) {
        const int slot = FirstEmptySlot(hand);
        if (slot == 0)
            continue;
        int card = 0;
        for (;;) {
            g.random.Reseed(g.ports.clock.TimeOfDayMicros());
            const double r = g.random.Uniform();
            const int rank = static_cast<int>(std::floor((13 - minRank + 1) * r + minRank));
            const double r2 = g.random.Uniform();
            const int suit = static_cast<int>(std::floor(r2 * 4 + 1));
            card = MakeCard(suit, rank);
            ++draws;
            if (draws > 200)
                minRank = 1;
            if (draws > 3000 || !IsDealt(g, card))
                break;
        }
        hand[static_cast<std::size_t>(slot)].Card = static_cast<int16_t>(card);
        const int record = FirstEmptySlot(g.state.DealtCards);
        g.state.DealtCards[static_cast<std::size_t>(record)].Card = static_cast<int16_t>(card);
    }
}

} // namespace quintaro
