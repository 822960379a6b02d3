#pragma once
// The deals of five cards up to a renaming of the suits: 134,459 classes that stand for all
// 2,598,960 deals, since neither rule set favours a suit.
#include "engine/analysis/deck.h"

#include <array>
#include <vector>

namespace quintaro::analysis {

struct DealClass {
    std::array<int, kHandSize> Cards{}; // one deal of the class, ascending deck indexes
    int Weight = 0;                     // how many deals the class stands for
};

constexpr std::size_t kDealClassCount = 134459;

// Listed on that many threads.
std::vector<DealClass> SuitIsomorphicDeals(unsigned threads = 1);

} // namespace quintaro::analysis
