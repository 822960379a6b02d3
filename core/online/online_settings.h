#pragma once
// Numbers that the online services read from the settings, with their defaults.
#include <string>

namespace quintaro {

class Stage;

// The setting as a whole number above 0; fallback when it is missing, not a number or not
// above 0.
int PositiveWholeSetting(Stage &g, const std::string &key, int fallback);

} // namespace quintaro
