#pragma once
// Numbers as the table writes them: plain decimal text, no leading blank.
#include <charconv>
#include <cmath>
#include <string>

namespace quintaro {

// A whole number without exponent, however large: what the saved game stores.
inline std::string WholeNumberText(double value) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

// Whole amounts in plain digits (the shortest form would write 1000000 as "1e+06", which
// the digit rows and captions cannot show); other values in their shortest form.
inline std::string NumberText(double value) {
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return WholeNumberText(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace quintaro
