#pragma once
// The random numbers that make the deal draw chosen cards: each card takes two, the rank
// floor((14 - minRank) * r + minRank), then the suit floor(4 * r' + 1).
#include <initializer_list>
#include <vector>

namespace quintaro::test {

inline std::vector<double> UniformsFor(std::initializer_list<int> cards, int minRank) {
    std::vector<double> values;
    for (const int card : cards) {
        values.push_back((card % 100 - minRank + 0.5) / (14 - minRank));
        values.push_back((card / 100 - 0.5) / 4);
    }
    return values;
}

} // namespace quintaro::test
