#pragma once
// Advice for one hand: its 32 holds, best first.
#include "engine/analysis/hold_outcomes.h"

#include <vector>

namespace quintaro::analysis {

struct RankedHold {
    HoldOutcomes Outcomes;
    double ExpectedValue = 0; // in multiples of the bet
};

// All 32 holds by expected value, highest first; equal values keep the order of their masks.
std::vector<RankedHold> RankHolds(const Paytable &paytable, const std::array<int, kHandSize> &hand,
                                  CardMask outOfDeck = 0);

// The same ranking of holds already counted.
std::vector<RankedHold> RankHolds(const Paytable &paytable,
                                  const std::array<HoldOutcomes, kHoldCount> &holds);

} // namespace quintaro::analysis
