/*
 * Looks up one value by a single pass over the lines of the file, opened anew for each call. A
 * trimmed line is either skipped, switches the lookup on or off as a section heading, or is tested
 * as a key; the first match inside the wanted section ends the search.
 */
#include "online/ini_file.h"

#include "language/language_pack.h"

#include <fstream>

namespace quintaro {

namespace {

constexpr std::size_t kMaxValueLength = 254;

std::string Trim(const std::string &text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Unquote(const std::string &value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string ReadIniValue(const std::string &file, const std::string &section,
                         const std::string &key) {
    std::ifstream in(file, std::ios::binary);
    const std::string wantedSection = ToUpper(Trim(section));
    const std::string wantedKey = ToUpper(Trim(key));
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            auto close = line.find(']');
            // A heading without its closing bracket matches nothing, so it also ends the wanted
            // section.
            inSection = close != std::string::npos &&
                        ToUpper(Trim(line.substr(1, close - 1))) == wantedSection;
            continue;
        }
        auto equals = line.find('=');
        if (!inSection || equals == std::string::npos ||
            ToUpper(Trim(line.substr(0, equals))) != wantedKey)
            continue;
        std::string value = Unquote(Trim(line.substr(equals + 1)));
        value = value.substr(0, std::min(value.find('\0'), kMaxValueLength));
        // Trailing blanks from inside the quotes go here, while leading ones stay. For a value of
        // blanks alone npos + 1 wraps to 0, which gives "".
        return value.substr(0, value.find_last_not_of(' ') + 1);
    }
    return "";
}

} // namespace quintaro
