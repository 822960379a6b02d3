#pragma once
#include <array>
#include <cstdint>

namespace quintaro {

// The chip denominations, one row of chips each.
constexpr int kChipRows = 7;
constexpr std::array<int, kChipRows> kChipValues = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Chips per denomination, as the chip piles show them.
struct ChipCounts {
    int32_t Millions = 0;
    int32_t HundredThousands = 0;
    int16_t TenThousands = 0;
    int16_t Thousands = 0;
    int16_t Hundreds = 0;
    int16_t Tens = 0;
    int16_t Ones = 0;
    bool operator==(const ChipCounts &) const = default;
};

// The counts in the order of the chip rows: ones, tens, ..., millions.
inline int CountOfRow(const ChipCounts &c, int row) {
    switch (row) {
    case 0:
        return c.Ones;
    case 1:
        return c.Tens;
    case 2:
        return c.Hundreds;
    case 3:
        return c.Thousands;
    case 4:
        return c.TenThousands;
    case 5:
        return c.HundredThousands;
    default:
        return c.Millions;
    }
}

} // namespace quintaro
