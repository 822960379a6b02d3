/*
 * Formats a number with std::to_chars, which ignores the locale, then swaps its point for the
 * language pack's mark.
 */
#include "language/decimal_text.h"

#include "language/language.h"

#include <charconv>

namespace quintaro {

std::string DecimalText(double value, int decimals, std::string_view mark) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // A value too long for the buffer gives an empty string; with decimals 0 there is no point to
    // replace.
    std::string result(text, written.ec == std::errc{} ? written.ptr : text);
    if (const auto point = result.find('.'); point != std::string::npos)
        result.replace(point, 1, mark);
    return result;
}

std::string DecimalText(const Stage &g, double value, int decimals) {
    const std::string mark = GetText(g, "Decim");
    return DecimalText(value, decimals, mark.empty() ? "." : mark);
}

} // namespace quintaro
