/*
 * Holds the paying rows of both rule sets in ranking order and builds paytables from them. A
 * multiplier list follows the ranking, while a Paytable is indexed by PayRow, so MakePaytable goes
 * through PayingRows to put each number in its row.
 */
#include "engine/analysis/rules.h"

#include "engine/paytable.h"

#include <cassert>

namespace quintaro::analysis {
namespace {

constexpr std::array<PayRow, 8> kQuintaroRows = {
    kRowJacksOrBetter, kRowTwoPair, kRowThreeOfAKind, kRowStraight,
    kRowFullHouse,     kRowFlush,   kRowFourOfAKind,  kRowStraightFlush};
constexpr std::array<PayRow, 9> kStandardRows = {
    kRowJacksOrBetter, kRowTwoPair,     kRowThreeOfAKind,  kRowStraight,  kRowFlush,
    kRowFullHouse,     kRowFourOfAKind, kRowStraightFlush, kRowRoyalFlush};

} // namespace

std::span<const PayRow> PayingRows(RuleSet rules) {
    if (rules == RuleSet::kStandard)
        return kStandardRows;
    return kQuintaroRows;
}

std::string_view RuleSetName(RuleSet rules) {
    return rules == RuleSet::kStandard ? "standard" : "quintaro";
}

std::string_view RowName(PayRow row) {
    static constexpr std::array<std::string_view, kRowCount> kNames = {
        "Nothing",    "Jacks or better", "Two pair",       "Three of a kind", "Straight",
        "Full house", "Flush",           "Four of a kind", "Straight flush",  "Royal flush"};
    // The row is used as an index unchecked, so it must be 0 to 9; the names follow the PayRow
    // numbers, not either ranking.
    return kNames[row];
}

Paytable MakePaytable(RuleSet rules, std::span<const int64_t> multipliers) {
    const auto rows = PayingRows(rules);
    assert(multipliers.size() == rows.size());
    // Rows the rule set doesn't list keep multiplier 0, as the royal row does under the game's
    // rules.
    Paytable table{rules, {}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.Multiplier[rows[i]] = multipliers[i];
    return table;
}

Paytable GamePaytable() {
    Paytable table{RuleSet::kQuintaro, {}};
    // Here the source is indexed by the row number itself, so kPaytableMultipliers must be laid
    // out by PayRow, not by ranking.
    for (const PayRow row : kQuintaroRows)
        table.Multiplier[row] = kPaytableMultipliers[row];
    return table;
}

Paytable StandardPaytable(int64_t royalMultiplier) {
    // In ranking order: the 6 at index 4 lands in kRowFlush (6) and the 9 at index 5 in
    // kRowFullHouse (5).
    const std::array<int64_t, 9> multipliers = {1, 2, 3, 4, 6, 9, 25, 50, royalMultiplier};
    return MakePaytable(RuleSet::kStandard, multipliers);
}

} // namespace quintaro::analysis
