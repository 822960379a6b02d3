#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace quintaro {

// What the table's lettered buttons were last lettered for: the pack (its generation), the
// raise that Ok names (running, amount, whose) and each lettered button's picture.
struct ButtonLettering {
    uint64_t generation = UINT64_MAX; // none yet: the first lettering looks every word up
    std::array<double, 3> raise{};
    std::vector<int> pictures; // in the order of the table of controls
};

} // namespace quintaro
