/*
 * Checks the exact return of a paytable from the bottom up: first the list of deal classes, then
 * the table that counts each hold's final rows, then the return worked out from both. Table counts
 * are compared with counting a hand's draws directly, and returns with published figures and with
 * their own row probabilities. The fixture's tables are shared between its tests, since they are
 * only read. Work split over threads must give the same results as work that is not.
 */
#include "deck_helpers.h"
#include "engine/analysis/deal_classes.h"
#include "engine/analysis/hold_outcomes.h"
#include "engine/analysis/paytable_return.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace quintaro::analysis {
namespace {

TEST(SuitIsomorphicDeals, StandForEveryDealOnce) {
    const std::vector<DealClass> deals = SuitIsomorphicDeals();
    EXPECT_EQ(deals.size(), 134459u);
    int64_t weight = 0;
    // A class is keyed by its rank masks, one per suit, sorted so that swapping suits gives the
    // same key. Rank indexes 3 and 5 in one suit make 8 + 32 = 40, whichever suit holds them.
    std::set<std::array<uint16_t, kSuits>> classes;
    for (const DealClass &deal : deals) {
        weight += deal.Weight;
        std::array<uint16_t, kSuits> masks{};
        for (const int card : deal.Cards)
            masks[IndexSuit(card)] |= static_cast<uint16_t>(1u << IndexRank(card));
        std::sort(masks.begin(), masks.end());
        classes.insert(masks);
    }
    // C(52, 5) = 2,598,960: the weights must add up to the number of five-card deals.
    EXPECT_EQ(weight, 2598960);
    EXPECT_EQ(classes.size(), deals.size()); // no class twice

    // The order must match too, not just the contents. The size is asserted first because the loop
    // indexes both lists.
    const std::vector<DealClass> onThreads = SuitIsomorphicDeals(3);
    ASSERT_EQ(onThreads.size(), deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i)
        ASSERT_TRUE(onThreads[i].Cards == deals[i].Cards && onThreads[i].Weight == deals[i].Weight)
            << "listed on threads, deal " << i << " differs";
}

class PaytableReturnTest : public ::testing::Test {
  protected:
    // The first call builds both tables, whichever rules it asks for; later calls return the same
    // objects.
    static const SubsetOutcomeTable &Table(RuleSet rules) {
        static const SubsetOutcomeTable standard(RuleSet::kStandard);
        static const SubsetOutcomeTable quintaro(RuleSet::kQuintaro);
        return rules == RuleSet::kStandard ? standard : quintaro;
    }
};

// The table's inclusion and exclusion must give what counting each hand's draws gives.
TEST_F(PaytableReturnTest, TableCountsHoldsAsTheHandAnalyserDoes) {
    std::mt19937 random(7);
    for (const RuleSet rules : {RuleSet::kStandard, RuleSet::kQuintaro}) {
        for (int trial = 0; trial < 100; ++trial) {
            const std::vector<int> deck = testing::ShuffledDeck(random);
            std::array<int, kHandSize> hand{};
            std::copy_n(deck.begin(), kHandSize, hand.begin());
            // Bit i of a hold mask means the card at position i, so both counts must get the hand
            // in the same order.
            std::sort(hand.begin(), hand.end());

            std::array<RowCounts32, kHoldCount> fromTable{};
            Table(rules).CountHolds(hand, fromTable);
            const auto counted = CountHoldOutcomes(rules, hand);
            for (unsigned mask = 0; mask < kHoldCount; ++mask)
                for (int row = 0; row < kRowCount; ++row)
                    ASSERT_EQ(fromTable[mask][row], counted[mask].Rows[row])
                        << RuleSetName(rules) << " trial " << trial << " hold " << mask << " "
                        << RowName(static_cast<PayRow>(row));
        }
    }
}

TEST_F(PaytableReturnTest, MatchesThePublishedFiguresOfTheStandardRules) {
    const PaytableReturn full =
        AnalysePaytable(Table(RuleSet::kStandard), StandardPaytable(800), 2);
    EXPECT_NEAR(full.Return, 0.995439043695, 1e-12);
    // The probabilities are given to eight decimals, so 5e-9 allows half a unit in the last one.
    EXPECT_NEAR(full.Probability[kRowJacksOrBetter], 0.21458503, 5e-9);
    EXPECT_NEAR(full.Probability[kRowTwoPair], 0.12927890, 5e-9);
    EXPECT_NEAR(full.Probability[kRowRoyalFlush], 0.00002476, 5e-9);
    EXPECT_EQ(full.Deals, 2598960);
    EXPECT_EQ(full.DealClasses, 134459);

    // The best holds change with the royal's pay. Keeping the play for 800 would lose 550 *
    // 0.00002476 = 0.0136 and return about 0.9818; choosing holds anew for 250 gives 0.9837.
    const PaytableReturn shortRoyal =
        AnalysePaytable(Table(RuleSet::kStandard), StandardPaytable(250), 1);
    EXPECT_NEAR(shortRoyal.Return, 0.983734569484, 1e-12);
}

// Counted on several threads, each taking the next set left, the table is the same.
TEST_F(PaytableReturnTest, TableCountedOnThreadsIsTheSame) {
    const SubsetOutcomeTable shared(RuleSet::kQuintaro, 3);
    std::mt19937 random(11);
    for (int trial = 0; trial < 200; ++trial) {
        const std::vector<int> deck = testing::ShuffledDeck(random);
        std::array<int, kHandSize> hand{};
        std::copy_n(deck.begin(), kHandSize, hand.begin());
        std::array<RowCounts32, kHoldCount> one{}, three{};
        Table(RuleSet::kQuintaro).CountHolds(hand, one);
        shared.CountHolds(hand, three);
        ASSERT_EQ(one, three) << "trial " << trial;
    }
}

// The analysers start a thread per processor the process may run on, not per processor of the
// machine (a start under taskset, a container given some cores).
TEST(MachineCores, AreTheProcessorsTheProcessMayRunOn) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(MachineCores(), static_cast<unsigned>(CPU_COUNT(&allowed)));
    // Finds the lowest allowed processor, as processor 0 may not be in the set.
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // The count is kept and the full set restored before the check, so that later tests are not
    // left on one processor.
    const unsigned cores = MachineCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(cores, 1U);
}

// The return is the paytable weighted by the final rows' probabilities, which add up to one,
// and it cannot depend on how the deals are shared out over threads.
TEST_F(PaytableReturnTest, ReturnIsThePaytableWeightedByTheFinalRows) {
    const PaytableReturn one = AnalysePaytable(Table(RuleSet::kQuintaro), GamePaytable(), 1);
    const PaytableReturn two = AnalysePaytable(Table(RuleSet::kQuintaro), GamePaytable(), 2);
    // Exact equality on doubles: the split over threads may not change even the rounding of the
    // sums.
    EXPECT_EQ(one.Return, two.Return);
    EXPECT_EQ(one.Probability, two.Probability);

    double total = 0;
    double weighted = 0;
    for (int row = 0; row < kRowCount; ++row) {
        total += one.Probability[row];
        weighted += one.Probability[row] * static_cast<double>(GamePaytable().Multiplier[row]);
    }
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_NEAR(weighted, one.Return, 1e-12);
    EXPECT_EQ(one.Probability[kRowRoyalFlush], 0.0); // the game has no royal row
}

} // namespace
} // namespace quintaro::analysis
