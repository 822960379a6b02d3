/*
 * Prices each hold once by its expected value and returns the holds best first. The overload that
 * takes a hand counts its outcomes and passes them to the other, which does the ranking.
 */
#include "engine/analysis/hold_ranking.h"

#include <algorithm>

namespace quintaro::analysis {

std::vector<RankedHold> RankHolds(const Paytable &paytable, const std::array<int, kHandSize> &hand,
                                  CardMask outOfDeck) {
    return RankHolds(paytable, CountHoldOutcomes(paytable.Rules, hand, outOfDeck));
}

std::vector<RankedHold> RankHolds(const Paytable &paytable,
                                  const std::array<HoldOutcomes, kHoldCount> &holds) {
    std::array<double, kHoldCount> values{};
    std::array<unsigned, kHoldCount> order{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        values[mask] = ExpectedValue(paytable, holds[mask]);
        order[mask] = mask;
    }
    // Sorts the masks, not the holds: a hold's counts are a hundred bytes to move.
    std::sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
        // The mask settles ties because std::sort doesn't keep equal elements in order: masks 3
        // and 9 of equal value come out as 3, then 9.
        return values[a] > values[b] || (values[a] == values[b] && a < b);
    });
    std::vector<RankedHold> ranked;
    ranked.reserve(kHoldCount);
    for (const unsigned mask : order)
        ranked.push_back({holds[mask], values[mask]});
    return ranked;
}

} // namespace quintaro::analysis
