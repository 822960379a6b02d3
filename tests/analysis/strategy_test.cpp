// The strategy lists: the patterns named as a player names the cards held, and the list of the
// standard paytable against the published return of perfect play.
#include "engine/analysis/deck.h"
#include "engine/analysis/hold_patterns.h"
#include "engine/analysis/strategy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quintaro::analysis {
namespace {

struct PatternCase {
    RuleSet rules;
    std::vector<int> cards; // game codes
    PatternName name;
};

TEST(HoldPatterns, NameTheCardsHeld) {
    const RuleSet standard = RuleSet::kStandard, quintaro = RuleSet::kQuintaro;
    const std::vector<PatternCase> cases = {
        {standard, {110, 111, 112, 113}, {"St4Roy", {}}},
        // The game has no royal row: its best four are four to a straight flush.
        {quintaro, {110, 111, 112, 113}, {"St4SF", {}}},
        {standard, {202, 303, 404, 105}, {"St4Out", {"0"}}},
        // J Q K A: only a ten completes it under the standard rules, a two as well in the game.
        {standard, {111, 212, 313, 401}, {"St4In", {"4"}}},
        {quintaro, {111, 212, 313, 401}, {"St4Out", {"4"}}},
        {standard, {103, 107, 109, 113}, {"St4Fl", {"1"}}},
        {standard, {111, 211}, {"StHighP", {}}},
        {standard, {110, 210}, {"StLowP", {}}},
        {standard, {111, 211, 305, 405}, {"StTwoP", {}}},
        {standard, {112, 111}, {"StSuit", {"QJ"}}},
        {standard, {110, 113}, {"StSuit", {"K10"}}},
        {standard, {301, 213, 112}, {"StOff", {"AKQ"}}},
        {standard, {113}, {"StAlone", {"K"}}},
        {standard, {}, {"StNone", {}}},
        // 2 4 6 suited: one straight flush can come, with no high card.
        {standard, {102, 104, 106}, {"St3SF", {"0", "1"}}},
        // Holds no strategy names: a low card alone, two low unsuited cards, a pair and a kicker.
        {standard, {105}, {}},
        {standard, {102, 207}, {}},
        {standard, {111, 211, 305}, {}},
    };
    for (const PatternCase &c : cases) {
        std::vector<int> held;
        for (int code : c.cards)
            held.push_back(CodeToIndex(code));
        EXPECT_EQ(HoldPattern(c.rules, held), c.name)
            << c.cards.size() << " cards, first " << (c.cards.empty() ? 0 : c.cards[0]);
    }
}

TEST(HoldPatterns, FillInPutsTheValuesInPlace) {
    EXPECT_EQ(FillIn("Three to a straight flush, high cards: %1, straights: %2", {"2", "3"}),
              "Three to a straight flush, high cards: 2, straights: 3");
    EXPECT_EQ(FillIn("%1 alone", {"A"}), "A alone");
}

std::size_t Place(const Strategy &s, const std::string &key) {
    const auto found = std::find_if(s.Patterns.begin(), s.Patterns.end(),
                                    [&](const PatternName &p) { return p.Key == key; });
    return static_cast<std::size_t>(found - s.Patterns.begin());
}

TEST(Strategy, TheStandardListPlaysWithinFiveHundredthsOfAPointOfPerfect) {
    const Strategy s = DeriveStrategy(StandardPaytable(800), 5);
    EXPECT_NEAR(s.PerfectReturn, 0.995439, 5e-7);
    EXPECT_LE(s.ListReturn, s.PerfectReturn);
    EXPECT_GT(s.ListReturn, 0.995439 - 0.0005);
    EXPECT_EQ(Place(s, "StRoyal"), 0u);
    EXPECT_LT(Place(s, "StHighP"), Place(s, "StLowP"));
    EXPECT_EQ(Place(s, "StNone"), s.Patterns.size() - 1);
    ASSERT_EQ(s.WorstHands.size(), 5u);
    for (std::size_t i = 0; i < s.WorstHands.size(); ++i) {
        EXPECT_GT(s.WorstHands[i].Cost, 0);
        EXPECT_NE(s.WorstHands[i].ListHold, s.WorstHands[i].BestHold);
        if (i > 0) {
            EXPECT_LE(s.WorstHands[i].Cost, s.WorstHands[i - 1].Cost);
        }
    }
}

} // namespace
} // namespace quintaro::analysis
