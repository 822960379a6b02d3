#pragma once
// The version that an upgrade package's file name carries: name_major_minor_revision.ext.
#include <optional>
#include <string>

namespace quintaro {

// Each number as its plain decimal text: the leading digits without leading zeros, "0" when
// there are none.
struct VersionNumbers {
    std::string major, minor, revision;
    std::string Text() const { return major + "." + minor + "." + revision; }
};

// Nothing unless three underscores come in order and a dot after the third.
std::optional<VersionNumbers> ParseOfferedVersion(const std::string &ver);
// Numeric comparison, major first, then minor, then revision.
bool IsNewer(const VersionNumbers &offered, const VersionNumbers &installed);
// A name that stays inside the game folder: no folder separator, no "..", no control
// character.
bool IsPlainFileName(const std::string &name);

} // namespace quintaro
