#include "engine/analysis/hand_classifier.h"

#include <bit>

namespace quintaro::analysis {
namespace {

constexpr uint16_t kJacksOrBetterRanks = (1u << 0) | (1u << 10) | (1u << 11) | (1u << 12);
constexpr uint16_t kBroadway = (1u << 0) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12);

// Five ranks in a row. Runs are windows of five on the ranks taken in a circle; the standard
// rules allow the ten windows from A-2-3-4-5 to 10-J-Q-K-A, the game all thirteen.
constexpr bool IsStraight(RuleSet rules, uint16_t ranks) {
    const int windows = rules == RuleSet::kStandard ? 10 : kRanks;
    for (int low = 0; low < windows; ++low) {
        uint16_t window = 0;
        for (int r = low; r < low + 5; ++r)
            window |= static_cast<uint16_t>(1u << (r % kRanks));
        if (window == ranks)
            return true;
    }
    return false;
}

template <RuleSet Rules> constexpr auto MakeStraightTable() {
    std::array<bool, 1u << kRanks> table{};
    for (unsigned mask = 0; mask < table.size(); ++mask)
        table[mask] = IsStraight(Rules, static_cast<uint16_t>(mask));
    return table;
}

constexpr auto kQuintaroStraights = MakeStraightTable<RuleSet::kQuintaro>();
constexpr auto kStandardStraights = MakeStraightTable<RuleSet::kStandard>();

} // namespace

PayRow ClassifyShape(RuleSet rules, const RankShape &shape, bool flush) {
    if (shape.Four != 0)
        return kRowFourOfAKind;
    if (shape.Thrice != 0)
        return shape.Twice != shape.Thrice ? kRowFullHouse : kRowThreeOfAKind;
    if (shape.Twice != 0) {
        // Five cards hold at most two pairs; more than one bit means two.
        if ((shape.Twice & (shape.Twice - 1)) != 0)
            return kRowTwoPair;
        return (shape.Twice & kJacksOrBetterRanks) != 0 ? kRowJacksOrBetter : kRowNothing;
    }
    const bool straight = rules == RuleSet::kStandard ? kStandardStraights[shape.Once]
                                                      : kQuintaroStraights[shape.Once];
    if (flush && straight) {
        const bool royal = rules == RuleSet::kStandard && shape.Once == kBroadway;
        return royal ? kRowRoyalFlush : kRowStraightFlush;
    }
    if (flush)
        return kRowFlush;
    return straight ? kRowStraight : kRowNothing;
}

PayRow ClassifyHand(RuleSet rules, const std::array<int, kHandSize> &indexes) {
    RankShape shape;
    bool flush = true;
    for (const int index : indexes) {
        shape.Add(IndexRank(index));
        flush = flush && IndexSuit(index) == IndexSuit(indexes[0]);
    }
    return ClassifyShape(rules, shape, flush);
}

} // namespace quintaro::analysis
