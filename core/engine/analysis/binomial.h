#pragma once
// Binomial coefficients C(n, k) for n up to a deck and k up to a hand.
#include "engine/analysis/deck.h"

#include <array>
#include <cstdint>

namespace quintaro::analysis {

constexpr auto kBinomial = [] {
    std::array<std::array<int64_t, kHandSize + 1>, kDeckSize + 1> table{};
    for (int n = 0; n <= kDeckSize; ++n) {
        table[n][0] = 1;
        for (int k = 1; k <= kHandSize && k <= n; ++k)
            table[n][k] = table[n - 1][k - 1] + (k < n ? table[n - 1][k] : 0);
    }
    return table;
}();

constexpr int64_t Binomial(int n, int k) {
    return k <= n ? kBinomial[n][k] : 0;
}

} // namespace quintaro::analysis
