#pragma once
#include "engine/cards.h"

#include <vector>

namespace quintaro::test {

// A card array holding the given codes in slots 1, 2, ...
inline CardArray HandOf(const std::vector<int> &cards) {
    CardArray hand{};
    int slot = 1;
    for (const int card : cards)
        hand[static_cast<std::size_t>(slot++)].Card = static_cast<int16_t>(card);
    return hand;
}

} // namespace quintaro::test
