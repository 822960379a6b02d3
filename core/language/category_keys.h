#pragma once
// The language pack's keys of the hand categories' names.
#include <array>

namespace quintaro {

// Index 0 is a high card, 1 a pair, up to 8, a straight flush.
inline constexpr std::array<const char *, 9> kCategoryTextKeys = {
    "HighC", "Pair", "TwoPa", "Three", "Strai", "FullH", "Flush", "FourK", "Royal"};

// The name of paytable row 1 to 8: the row of a pair says which pairs pay.
constexpr const char *PaytableRowTextKey(int row) {
    return row == 1 ? "Jacks" : kCategoryTextKeys[static_cast<std::size_t>(row)];
}

} // namespace quintaro
