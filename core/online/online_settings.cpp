/*
 * Reads a setting as text and accepts it only if it starts, after blanks, with a usable number.
 */
#include "online/online_settings.h"

#include "storage/settings.h"

#include <charconv>

namespace quintaro {

int PositiveWholeSetting(Stage &g, const std::string &key, int fallback) {
    const std::string text = ReadSetting(g, key, "");
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return fallback;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + first, text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so "12 s" gives 12; a number too large for int sets ec
    // and yields the fallback.
    if (ec != std::errc() || value <= 0)
        return fallback;
    return value;
}

} // namespace quintaro
