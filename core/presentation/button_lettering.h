#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quintaro {

// New, Load, Save, exit, Set, the three double-up buttons, Pass and the five HOLD bars.
constexpr std::size_t kLetteredButtons = 14;

// What the table's lettered buttons were last lettered for: the pack (its generation), the
// raise that Ok names (running, amount, whose) and each button's picture.
struct ButtonLettering {
    uint64_t generation = UINT64_MAX; // none yet: the first lettering looks every word up
    std::array<double, 3> raise{};
    std::array<int, kLetteredButtons> pictures{};
};

} // namespace quintaro
