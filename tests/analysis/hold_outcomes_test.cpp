#include "deck_helpers.h"
#include "engine/analysis/deal_classes.h"
#include "engine/analysis/hand_classifier.h"
#include "engine/analysis/hold_ranking.h"
#include "engine/analysis/shared_subset_outcome_table.h"
#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <random>

namespace quintaro::analysis {
namespace {

using testing::ForEachChoice;
using testing::HandOf;

struct WellKnownHold {
    const char *name;
    std::array<int, kHandSize> hand; // game card codes
    unsigned bestHold;               // mask over the hand's cards
};

TEST(RankHolds, FindsTheWellKnownBestHold) {
    const WellKnownHold cases[] = {
        {"dealt royal flush", {101, 113, 112, 111, 110}, 0b11111},
        {"four to a royal over a pair of aces", {101, 113, 112, 111, 401}, 0b01111},
        {"low pair over nothing", {205, 305, 409, 113, 202}, 0b00011},
    };
    for (const Paytable &paytable : {StandardPaytable(), GamePaytable()}) {
        for (const WellKnownHold &c : cases) {
            const auto ranked = RankHolds(paytable, HandOf(c.hand));
            EXPECT_EQ(ranked.front().Outcomes.HeldMask, c.bestHold)
                << c.name << " under the " << RuleSetName(paytable.Rules) << " rules";
            EXPECT_GT(ranked[0].ExpectedValue, ranked[1].ExpectedValue) << c.name;
        }
    }
}

TEST(RankHolds, ValuesADealtRoyalAtItsRowAndRanksAllHolds) {
    const auto ranked = RankHolds(StandardPaytable(250), HandOf({101, 113, 112, 111, 110}));
    ASSERT_EQ(ranked.size(), 32u);
    EXPECT_DOUBLE_EQ(ranked.front().ExpectedValue, 250.0);
    EXPECT_EQ(ranked.front().Outcomes.Draws, 1);
    const auto discardAll = std::find_if(
        ranked.begin(), ranked.end(), [](const RankedHold &h) { return h.Outcomes.HeldMask == 0; });
    ASSERT_NE(discardAll, ranked.end());
    EXPECT_EQ(discardAll->Outcomes.Draws, 1533939); // C(47, 5)
    for (std::size_t i = 1; i < ranked.size(); ++i)
        EXPECT_GE(ranked[i - 1].ExpectedValue, ranked[i].ExpectedValue);
}

using Scorer = std::function<PayRow(const std::array<int, kHandSize> &)>;

// Scores each final hand of the hold, one draw at a time.
RowCounts EnumerateDraws(const std::array<int, kHandSize> &hand, unsigned held, CardMask outOfDeck,
                         const Scorer &score) {
    std::vector<int> live;
    for (int card = 0; card < kDeckSize; ++card)
        if (std::find(hand.begin(), hand.end(), card) == hand.end() && (outOfDeck >> card & 1) == 0)
            live.push_back(card);
    std::array<int, kHandSize> final{};
    int kept = 0;
    for (int i = 0; i < kHandSize; ++i)
        if ((held >> i & 1) != 0)
            final[kept++] = hand[i];
    RowCounts rows{};
    ForEachChoice(live, kHandSize - kept, [&](const std::vector<int> &drawn) {
        std::copy(drawn.begin(), drawn.end(), final.begin() + kept);
        ++rows[score(final)];
    });
    return rows;
}

PayRow GameScore(const std::array<int, kHandSize> &hand) {
    CardArray cards{};
    for (int i = 0; i < kHandSize; ++i)
        cards[i + 1].Card = IndexToCode(hand[i]);
    const HandResult result = EvaluateHand(cards, kHandSize);
    return IsWinningHand(result) ? static_cast<PayRow>(result.Category) : kRowNothing;
}

// Random hands, cards already out of the deck and holds. Under the game's rules the draws are
// scored by the game's own evaluator, which is slow, so those holds keep two cards or more;
// under the standard rules any hold, down to drawing five new cards.
TEST(CountHoldOutcomes, AgreesWithEnumeratingEveryDraw) {
    std::mt19937 random(20240517);
    for (int trial = 0; trial < 36; ++trial) {
        const RuleSet rules = trial % 2 == 0 ? RuleSet::kQuintaro : RuleSet::kStandard;
        const std::vector<int> deck = testing::ShuffledDeck(random);
        std::array<int, kHandSize> hand{};
        std::copy_n(deck.begin(), kHandSize, hand.begin());
        CardMask outOfDeck = 0;
        const int gone = static_cast<int>(random() % 12);
        for (int i = 0; i < gone; ++i)
            outOfDeck |= CardMask{1} << deck[kHandSize + i];
        unsigned held = random() % kHoldCount;
        if (rules == RuleSet::kQuintaro)
            held |= 0b00011 << (random() % 4);

        const Scorer score = rules == RuleSet::kQuintaro
                                 ? Scorer(GameScore)
                                 : Scorer([](const std::array<int, kHandSize> &cards) {
                                       return ClassifyHand(RuleSet::kStandard, cards);
                                   });
        const HoldOutcomes counted = CountHoldOutcomes(rules, hand, outOfDeck)[held];
        const RowCounts enumerated = EnumerateDraws(hand, held, outOfDeck, score);
        EXPECT_EQ(counted.Rows, enumerated) << "trial " << trial;
        EXPECT_EQ(counted.Draws, std::accumulate(enumerated.begin(), enumerated.end(), int64_t{0}))
            << "trial " << trial;
    }
}

// A sweep over the kinds of deal (one class in every 300 of the suit-isomorphic ones: pairs,
// trips, four to a flush or a straight, made hands...), the cards in a shuffled order as a
// table deals them: the table's counts of each hold are the counted ones.
TEST(CountHoldOutcomes, ReadFromTheTableAgreesWithCountingTheDraws) {
    const std::vector<DealClass> deals = SuitIsomorphicDeals();
    std::mt19937 random(23);
    for (const RuleSet rules : {RuleSet::kQuintaro, RuleSet::kStandard}) {
        const SubsetOutcomeTable &table = SharedSubsetOutcomeTable(rules);
        ASSERT_EQ(table.Rules(), rules);
        for (std::size_t d = 0; d < deals.size(); d += 300) {
            std::array<int, kHandSize> hand = deals[d].Cards;
            std::shuffle(hand.begin(), hand.end(), random);
            const auto read = CountHoldOutcomes(table, hand);
            const auto counted = CountHoldOutcomes(rules, hand);
            for (unsigned mask = 0; mask < kHoldCount; ++mask) {
                ASSERT_EQ(read[mask].HeldMask, mask);
                ASSERT_EQ(read[mask].Draws, counted[mask].Draws) << "deal class " << d;
                ASSERT_EQ(read[mask].Rows, counted[mask].Rows)
                    << RuleSetName(rules) << " deal class " << d << " hold " << mask;
            }
        }
    }
}

} // namespace
} // namespace quintaro::analysis
