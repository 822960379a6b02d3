#include "engine/analysis/hand_classifier.h"
#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace quintaro::analysis {
namespace {

// Calls visit with every five-card hand, the hands shared out over two threads by their lowest
// card; visit gets the thread's number so that it can keep its own tallies.
void ForEveryHand(const std::function<void(int, const std::array<int, kHandSize> &)> &visit) {
    std::atomic<int> nextLowest{0};
    auto work = [&](int thread) {
        for (int low; (low = nextLowest++) < kDeckSize;) {
            std::array<int, kHandSize> hand{low};
            for (hand[1] = low + 1; hand[1] < kDeckSize; ++hand[1])
                for (hand[2] = hand[1] + 1; hand[2] < kDeckSize; ++hand[2])
                    for (hand[3] = hand[2] + 1; hand[3] < kDeckSize; ++hand[3])
                        for (hand[4] = hand[3] + 1; hand[4] < kDeckSize; ++hand[4])
                            visit(thread, hand);
        }
    };
    std::thread helper(work, 1);
    work(0);
    helper.join();
}

// The game pays a category from 1 to 8 only when the hand is a winning one.
TEST(HandClassifier, PaysEveryHandAsTheGamesEvaluatorDoes) {
    std::array<int64_t, 2> mismatches{};
    std::array<std::array<int64_t, 9>, 2> gameCategories{};
    ForEveryHand([&](int thread, const std::array<int, kHandSize> &hand) {
        CardArray cards{};
        for (int i = 0; i < kHandSize; ++i)
            cards[i + 1].Card = IndexToCode(hand[i]);
        const HandResult result = EvaluateHand(cards, kHandSize);
        ++gameCategories[thread][result.Category];
        const int expected = IsWinningHand(result) ? result.Category : int{kRowNothing};
        if (ClassifyHand(RuleSet::kQuintaro, hand) != expected)
            ++mismatches[thread];
    });
    EXPECT_EQ(mismatches[0] + mismatches[1], 0);
    // Every pair, low ones too, as the game scores them.
    EXPECT_EQ(gameCategories[0][kPair] + gameCategories[1][kPair], 1098240);
}

TEST(HandClassifier, DealtHandsFallIntoEachRowAsOftenAsCombinatoricsSay) {
    // Straights: 1020 suit patterns (4^5 less the four flushes) for each run of ranks, ten runs
    // under the standard rules and thirteen round the ace; a pair pays from jacks, 4 of 13 ranks
    // of the 1,098,240 pairs.
    const std::map<RuleSet, std::array<int64_t, kRowCount>> expected = {
        {RuleSet::kStandard, {2062860, 337920, 123552, 54912, 10200, 3744, 5108, 624, 36, 4}},
        {RuleSet::kQuintaro, {2059800, 337920, 123552, 54912, 13260, 3744, 5096, 624, 52, 0}},
    };
    for (const auto &[rules, counts] : expected) {
        std::array<std::array<int64_t, kRowCount>, 2> tallies{};
        ForEveryHand([&](int thread, const std::array<int, kHandSize> &hand) {
            ++tallies[thread][ClassifyHand(rules, hand)];
        });
        for (int row = 0; row < kRowCount; ++row)
            EXPECT_EQ(tallies[0][row] + tallies[1][row], counts[row])
                << RuleSetName(rules) << " " << RowName(static_cast<PayRow>(row));
    }
}

} // namespace
} // namespace quintaro::analysis
