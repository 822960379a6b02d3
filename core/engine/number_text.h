#pragma once
// Numbers as the table writes them: plain decimal text, no leading blank.
#include <charconv>
#include <string>

namespace quintaro {

inline std::string NumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace quintaro

namespace quintaro {

// A whole number without exponent, however large: what the saved game stores.
inline std::string WholeNumberText(double value) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

} // namespace quintaro
