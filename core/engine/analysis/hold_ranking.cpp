#include "engine/analysis/hold_ranking.h"

#include <algorithm>

namespace quintaro::analysis {

std::vector<RankedHold> RankHolds(const Paytable &paytable, const std::array<int, kHandSize> &hand,
                                  CardMask outOfDeck) {
    std::vector<RankedHold> ranked;
    ranked.reserve(kHoldCount);
    for (const HoldOutcomes &hold : CountHoldOutcomes(paytable.Rules, hand, outOfDeck))
        ranked.push_back({hold, ExpectedValue(paytable, hold)});
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedHold &a, const RankedHold &b) {
        return a.ExpectedValue > b.ExpectedValue;
    });
    return ranked;
}

} // namespace quintaro::analysis
