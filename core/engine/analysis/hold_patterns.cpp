/*
 * Turns the cards held into a text key and the values for that text. HoldPattern gathers the
 * ranks, the repeats, the high cards and whether one suit is shared, then decides by the number of
 * cards: five go to ClassifyHand, fewer are tested for repeated ranks and then for straights and
 * suits. An empty name comes back where no case fits. FillIn later puts the values into the text
 * found under the key.
 */
#include "engine/analysis/hold_patterns.h"

#include "engine/analysis/deck.h"
#include "engine/analysis/hand_classifier.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace quintaro::analysis {
namespace {

constexpr int kAce = 0, kTen = 9, kJack = 10;

// The ace is rank 0, below the jack's 10, so it needs a test of its own; a ten is not high.
bool High(int rank) {
    return rank == kAce || rank >= kJack;
}

// The straights that contain all the ranks held (a rank mask), under the rules.
int StraightsThrough(RuleSet rules, uint16_t ranks) {
    int ways = 0;
    const int windows = rules == RuleSet::kStandard ? 10 : kRanks;
    // The modulo brings the ace back after the king: low 9 covers 10-J-Q-K-A. 5-6-7-8 fits two
    // windows, while A-2-3-4 fits one under the standard rules and two under the game's, where
    // K-A-2-3-4 counts as well.
    for (int low = 0; low < windows; ++low) {
        uint16_t window = 0;
        for (int r = low; r < low + 5; ++r)
            window |= static_cast<uint16_t>(1u << (r % kRanks));
        ways += (window & ranks) == ranks ? 1 : 0;
    }
    return ways;
}

// Ranks from the highest, as a player writes them: "AKQJ", "Q10".
std::string RankLetters(std::span<const int> held) {
    std::vector<int> order;
    // The ace is lifted to 13 to sort above the king, rank 12.
    for (int index : held)
        order.push_back(IndexRank(index) == kAce ? 13 : IndexRank(index));
    std::sort(order.rbegin(), order.rend());
    std::string letters;
    for (int rank : order)
        letters += rank == 13   ? "A"
                   : rank == 12 ? "K"
                   : rank == 11 ? "Q"
                   : rank == 10 ? "J"
                   : rank == 9  ? "10"
                                : std::to_string(rank + 1);
    return letters;
}

PatternName Named(const char *key, std::vector<std::string> values = {}) {
    return {key, std::move(values)};
}

} // namespace

PatternName HoldPattern(RuleSet rules, std::span<const int> held) {
    const int count = static_cast<int>(held.size());
    // Returning here also keeps held[0] below within bounds.
    if (count == 0)
        return Named("StNone");
    RankShape shape;
    uint16_t ranks = 0;
    int high = 0;
    bool suited = true;
    for (int index : held) {
        shape.Add(IndexRank(index));
        ranks |= static_cast<uint16_t>(1u << IndexRank(index));
        high += High(IndexRank(index)) ? 1 : 0;
        suited = suited && IndexSuit(index) == IndexSuit(held[0]);
    }
    const bool pairs = shape.Twice != 0;
    // True when no rank lies outside 10, J, Q, K and A.
    const bool royalRanks = (ranks & ~((1u << kAce) | (0xFu << kTen))) == 0;
    if (count == 5) {
        std::array<int, kHandSize> hand{};
        std::copy(held.begin(), held.end(), hand.begin());
        const PayRow row = ClassifyHand(rules, hand);
        switch (row) {
        case kRowRoyalFlush:
            return Named("StRoyal");
        case kRowStraightFlush:
            return Named("StSF");
        case kRowFullHouse:
            return Named("StFull");
        case kRowFlush:
            return Named("StFlush");
        case kRowStraight:
            return Named("StStr");
        default:
            return {};
        }
    }
    // The shape's masks are cumulative, so four of a kind also sets Thrice and Twice; the largest
    // repeat has to be tested first.
    if (shape.Four != 0)
        return Named("StFour");
    if (shape.Thrice != 0)
        return count == 3 ? Named("StTrips") : PatternName{};
    if (pairs) {
        if (count == 4 && std::popcount(shape.Twice) == 2)
            return Named("StTwoP");
        if (count == 2)
            return Named(High(std::countr_zero(shape.Twice)) ? "StHighP" : "StLowP");
        return {};
    }
    // From here on the ranks are all different, so the window count tells how many straights the
    // hold can still become.
    const int straights = StraightsThrough(rules, ranks);
    const bool royal = rules == RuleSet::kStandard && royalRanks;
    if (count == 4) {
        if (suited && straights > 0)
            return Named(royal ? "St4Roy" : "St4SF");
        if (suited)
            return Named("St4Fl", {std::to_string(high)});
        // Two windows mean either end completes it, as with 5-6-7-8; 5-6-7-9 has one, and so does
        // J-Q-K-A under the standard rules.
        if (straights == 2)
            return Named("St4Out", {std::to_string(high)});
        if (straights == 1)
            return Named("St4In", {std::to_string(high)});
        return {};
    }
    if (count == 3) {
        if (suited && straights > 0) {
            if (royal)
                return Named("St3Roy");
            // Suited 9-10-J gives "1" and "3": one high card, three windows.
            return Named("St3SF", {std::to_string(high), std::to_string(straights)});
        }
        if (suited)
            return Named("St3Fl", {std::to_string(high)});
        return high == 3 ? Named("StOff", {RankLetters(held)}) : PatternName{};
    }
    if (count == 2) {
        // A ten counts only beside one high card of its suit, as in "Q10"; unsuited pairs of cards
        // need both high.
        const bool tenAndHigh = (ranks & (1u << kTen)) != 0 && high == 1;
        if (suited && (high == 2 || tenAndHigh))
            return Named("StSuit", {RankLetters(held)});
        if (!suited && high == 2)
            return Named("StOff", {RankLetters(held)});
        return {};
    }
    return high == 1 ? Named("StAlone", {RankLetters(held)}) : PatternName{};
}

std::string FillIn(std::string text, const std::vector<std::string> &values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        // Only the first occurrence of a mark is replaced, and a value whose mark is absent is
        // dropped.
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

} // namespace quintaro::analysis
