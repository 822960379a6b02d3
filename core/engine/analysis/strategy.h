#pragma once
// A strategy a player can learn for a paytable: a ranked list of hold patterns; the player
// holds the cards of the first pattern on the list that the hand offers.
//
// Derived from the exact analysis: for every deal (up to a renaming of the suits) the
// expected payout of each of its 32 holds, named by pattern. The list starts ordered by how
// much each pattern pays on average where a hand offers it, and is then improved by moving
// one pattern at a time to the place where the list's return is the highest, until no move
// helps. Where a hand offers a pattern in more than one way (two single high cards, say) the
// list holds the better of them.
#include "engine/analysis/hold_patterns.h"
#include "engine/analysis/rules.h"

#include <array>
#include <string>
#include <vector>

namespace quintaro::analysis {

struct StrategyMiss {
    std::array<int, 5> Cards{}; // deck indexes of a deal
    unsigned ListHold = 0;      // masks over the cards: what the list holds,
    unsigned BestHold = 0;      // and the best hold
    double Cost = 0;            // in multiples of the bet
};

struct Strategy {
    std::vector<PatternName> Patterns; // the list, first to hold first
    double ListReturn = 0;
    double PerfectReturn = 0;
    std::vector<StrategyMiss> WorstHands; // costliest first
};

Strategy DeriveStrategy(const Paytable &paytable, int worstHands = 10);

} // namespace quintaro::analysis
