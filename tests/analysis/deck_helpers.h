#pragma once
// Small helpers shared by the analysis tests.
#include "engine/analysis/deck.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace quintaro::analysis::testing {

inline std::array<int, kHandSize> HandOf(const std::array<int, kHandSize> &codes) {
    std::array<int, kHandSize> hand{};
    for (int i = 0; i < kHandSize; ++i)
        hand[i] = CodeToIndex(codes[i]);
    return hand;
}

// The 52 deck indexes in a random order; the first five make a random hand.
inline std::vector<int> ShuffledDeck(std::mt19937 &random) {
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

// Calls visit with every ascending choice of `size` cards out of `cards`.
inline void ForEachChoice(const std::vector<int> &cards, int size,
                          const std::function<void(const std::vector<int> &)> &visit) {
    std::vector<int> chosen;
    std::function<void(std::size_t)> choose = [&](std::size_t from) {
        if (static_cast<int>(chosen.size()) == size) {
            visit(chosen);
            return;
        }
        for (std::size_t i = from; i < cards.size(); ++i) {
            chosen.push_back(cards[i]);
            choose(i + 1);
            chosen.pop_back();
        }
    };
    choose(0);
}

} // namespace quintaro::analysis::testing
