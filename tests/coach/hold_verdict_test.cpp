// The trainer's verdict on a table of hands: a clear mistake, an equal-value alternative and
// the best hold, against the ranking of all 32 holds.
#include "coach/hold_verdict.h"
#include "engine/analysis/deck.h"
#include "engine/analysis/hold_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace quintaro::coach {
namespace {

struct Case {
    const char *name;
    std::array<int16_t, 5> hand;
    unsigned held;
    bool correct;
};

double RankedValue(const std::array<int16_t, 5> &hand, unsigned mask) {
    std::array<int, 5> indexes{};
    for (std::size_t i = 0; i < 5; ++i)
        indexes[i] = analysis::CodeToIndex(hand[i]);
    for (const auto &hold : analysis::RankHolds(analysis::GamePaytable(), indexes))
        if (hold.Outcomes.HeldMask == mask)
            return hold.ExpectedValue;
    ADD_FAILURE() << "no hold " << mask;
    return 0;
}

class Verdicts : public ::testing::TestWithParam<Case> {};

TEST_P(Verdicts, JudgeTheHoldAgainstTheBestOne) {
    const Case &c = GetParam();
    const HoldVerdict verdict = JudgeHold(analysis::GamePaytable(), c.hand, c.held);
    EXPECT_EQ(verdict.Correct, c.correct);
    EXPECT_EQ(verdict.HeldMask, c.held);
    EXPECT_DOUBLE_EQ(verdict.HeldValue, RankedValue(c.hand, c.held));
    EXPECT_DOUBLE_EQ(verdict.BestValue, RankedValue(c.hand, verdict.BestMask));
    EXPECT_GE(verdict.BestValue, verdict.HeldValue);
    if (c.correct) {
        EXPECT_EQ(verdict.Cost(5), 0);
    } else {
        EXPECT_GT(verdict.BestValue - verdict.HeldValue, kEqualValueTolerance);
        EXPECT_DOUBLE_EQ(verdict.Cost(5), 5 * (verdict.BestValue - verdict.HeldValue));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Verdicts,
    ::testing::Values(
        // Jacks kept: the best hold of a paying pair with nothing else.
        Case{"PairOfJacksKept", {111, 411, 304, 207, 109}, 0b00011, true},
        // A paying pair thrown away for a fresh five.
        Case{"PairOfJacksThrown", {111, 411, 304, 207, 109}, 0b00000, false},
        // A made flush broken up to chase a straight.
        Case{"FlushBroken", {102, 105, 107, 109, 113}, 0b01110, false},
        // K-A-2-3 runs round the ace with either three: both holds are worth the same.
        Case{"OtherThreeOfTheStraightRoundTheAce", {413, 202, 303, 103, 301}, 0b11011, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Verdicts, EqualValueHoldsWithinTheToleranceCountAsCorrect) {
    const std::array<int16_t, 5> hand{413, 202, 303, 103, 301};
    const HoldVerdict verdict = JudgeHold(analysis::GamePaytable(), hand, 0b11011);
    EXPECT_NE(verdict.BestMask, verdict.HeldMask) << "the other three ranks first";
    EXPECT_TRUE(verdict.Correct);
    EXPECT_EQ(verdict.Cost(100), 0);
}

// Random deals under both paytables, every hold of each: the verdict read from the outcome
// tables is the one the ranking by counting every draw gives, to the last bit of the values:
// the ranking of all 32 holds shown to the player, and the place of the player's own.
TEST(Verdicts, AgreeWithCountingEveryDrawOnRandomHands) {
    std::mt19937 random(2023);
    std::vector<int> deck(analysis::kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (const analysis::Paytable &paytable :
         {analysis::GamePaytable(), analysis::StandardPaytable()}) {
        for (int trial = 0; trial < 150; ++trial) {
            std::shuffle(deck.begin(), deck.end(), random);
            std::array<int, 5> indexes{};
            std::array<int16_t, 5> hand{};
            for (std::size_t i = 0; i < hand.size(); ++i) {
                indexes[i] = deck[i];
                hand[i] = analysis::IndexToCode(deck[i]);
            }
            const auto ranked = analysis::RankHolds(paytable, indexes);
            for (const auto &hold : ranked) {
                const unsigned held = hold.Outcomes.HeldMask;
                const HoldVerdict verdict = JudgeHold(paytable, hand, held);
                ASSERT_EQ(verdict.BestMask, ranked.front().Outcomes.HeldMask) << "trial " << trial;
                ASSERT_EQ(verdict.BestValue, ranked.front().ExpectedValue) << "trial " << trial;
                ASSERT_EQ(verdict.HeldValue, hold.ExpectedValue)
                    << "trial " << trial << " hold " << held;
                ASSERT_EQ(verdict.Correct,
                          hold.ExpectedValue >= ranked.front().ExpectedValue - kEqualValueTolerance)
                    << "trial " << trial << " hold " << held;
                ASSERT_EQ(verdict.Ranking.size(), ranked.size());
                for (std::size_t i = 0; i < ranked.size(); ++i) {
                    ASSERT_EQ(verdict.Ranking[i].Mask, ranked[i].Outcomes.HeldMask) << i;
                    ASSERT_EQ(verdict.Ranking[i].Value, ranked[i].ExpectedValue) << i;
                }
                const auto better = std::count_if(ranked.begin(), ranked.end(), [&](const auto &h) {
                    return h.ExpectedValue > hold.ExpectedValue + kEqualValueTolerance;
                });
                ASSERT_EQ(verdict.HeldRank, better + 1) << "trial " << trial << " hold " << held;
            }
        }
    }
}

} // namespace
} // namespace quintaro::coach
