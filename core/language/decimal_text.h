#pragma once
// Numbers with a fraction as the player reads them: with the decimal mark of the pack in use
// ("0,61" in Italian), whatever the process's locale says. Files and exports write their own.
#include <string>
#include <string_view>

namespace quintaro {

class Stage;

// value rounded to decimals places, with mark between the whole part and the fraction.
std::string DecimalText(double value, int decimals, std::string_view mark);
// The same with the pack's decimal mark (its key "Decim"), "." where the pack has none.
std::string DecimalText(const Stage &g, double value, int decimals);

} // namespace quintaro
