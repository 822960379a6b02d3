#pragma once
#include <string>

namespace quintaro {

// The value of key in [section] of an INI file: names compare without regard to case, the
// first matching line counts, blanks around the value and one pair of enclosing quotes are
// dropped, and at most 254 characters are returned. "" for a missing file, section or key.
std::string ReadIniValue(const std::string &file, const std::string &section,
                         const std::string &key);

} // namespace quintaro
