#pragma once
// The paytable: row i (hand category i) pays the bet times its multiplier.
#include <array>
#include <cstdint>

namespace quintaro {

constexpr std::array<int, 9> kPaytableMultipliers = {0, 1, 2, 3, 4, 7, 10, 12, 20};

constexpr int64_t PaytableValue(int64_t bet, int category) {
    return category >= 1 && category <= 8 ? bet * kPaytableMultipliers[category] : 0;
}

} // namespace quintaro
