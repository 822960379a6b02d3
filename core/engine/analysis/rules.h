#pragma once
// The two rule sets the analyser pays by, the rows of their paytables and the paytable itself.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quintaro::analysis {

enum class RuleSet {
    kQuintaro, // the game's own: straights also run round the ace, no royal row
    kStandard, // no straights round the ace; a royal flush is a row of its own
};

// What a final hand pays as. Rows 1..8 are the game's categories that pay; a pair below jacks
// pays as nothing. The royal row exists under the standard rules only.
enum PayRow : int {
    kRowNothing = 0,
    kRowJacksOrBetter = 1,
    kRowTwoPair = 2,
    kRowThreeOfAKind = 3,
    kRowStraight = 4,
    kRowFullHouse = 5,
    kRowFlush = 6,
    kRowFourOfAKind = 7,
    kRowStraightFlush = 8,
    kRowRoyalFlush = 9,
};
constexpr int kRowCount = 10;

// The paying rows of a rule set from the lowest hand to the highest, as that rule set ranks
// them: the game puts a flush above a full house, the standard rules below it.
std::span<const PayRow> PayingRows(RuleSet rules);

std::string_view RuleSetName(RuleSet rules);
std::string_view RowName(PayRow row);

// Multipliers up to this keep the exact sums of a whole-paytable analysis within 64 bits.
constexpr int64_t kMaxMultiplier = 100000;

struct Paytable {
    RuleSet Rules = RuleSet::kQuintaro;
    std::array<int64_t, kRowCount> Multiplier{}; // by PayRow; nothing pays 0
};

// Multipliers listed in the order of PayingRows(rules); the caller checks the length.
Paytable MakePaytable(RuleSet rules, std::span<const int64_t> multipliers);
// The game's own paytable under the game's rules.
Paytable GamePaytable();
// Jacks or better with full house 9 and flush 6, the usual reference table.
Paytable StandardPaytable(int64_t royalMultiplier = 800);

} // namespace quintaro::analysis
