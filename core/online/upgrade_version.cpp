/*
 * Reads the version out of a package's file name, compares two versions and judges whether a name
 * is plain. Numbers stay decimal texts throughout, so a long run of digits cannot overflow;
 * CompareNumbers relies on LeadingNumber having removed the leading zeros.
 */
#include "online/upgrade_version.h"

#include <algorithm>
#include <cctype>

namespace quintaro {

namespace {

std::string LeadingNumber(const std::string &text) {
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string digits(text.begin(), std::find_if_not(text.begin(), text.end(), isDigit));
    // "007b" gives "7". For "000" the search finds nothing, min turns that into the full length,
    // and the emptied text becomes "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.empty() ? "0" : digits;
}

// Compares plain decimal texts without leading zeros, of any length.
int CompareNumbers(const std::string &a, const std::string &b) {
    // Without leading zeros the longer text is the larger number: "10" beats "9", which a plain
    // text comparison would get wrong.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

} // namespace

std::optional<VersionNumbers> ParseOfferedVersion(const std::string &ver) {
    auto p1 = ver.find('_');
    // A failed search is passed along, because npos + 1 would wrap to 0 and search from the start
    // again.
    auto p2 = p1 == std::string::npos ? p1 : ver.find('_', p1 + 1);
    auto p3 = p2 == std::string::npos ? p2 : ver.find('_', p2 + 1);
    auto pd = p3 == std::string::npos ? p3 : ver.find('.', p3 + 1);
    if (pd == std::string::npos)
        return std::nullopt;
    auto between = [&](std::size_t from, std::size_t to) {
        return LeadingNumber(ver.substr(from + 1, to - from - 1));
    };
    return VersionNumbers{between(p1, p2), between(p2, p3), between(p3, pd)};
}

bool IsNewer(const VersionNumbers &offered, const VersionNumbers &installed) {
    // The first part that differs decides, so 1.10.0 is newer than 1.9.5; equal versions are not
    // newer.
    for (auto part : {&VersionNumbers::major, &VersionNumbers::minor, &VersionNumbers::revision})
        if (int c = CompareNumbers(offered.*part, installed.*part); c != 0)
            return c > 0;
    return false;
}

bool IsPlainFileName(const std::string &name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || std::iscntrl(static_cast<unsigned char>(c));
    });
}

} // namespace quintaro
