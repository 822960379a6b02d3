// What going on is worth in the guessing games against every order the cards left can come in,
// guessed card by card with the better of the two guesses or collected.
#include "coach/guess_values.h"
#include "engine/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quintaro::coach {
namespace {

// The best of collecting (1) and each guess followed by the best from there.
double BestByHand(bool upAndDown, int previous, const std::vector<int> &left, int guesses) {
    if (guesses == 0 || left.empty())
        return 1;
    double best = 1;
    for (bool first : {true, false}) {
        double sum = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int card = left[i];
            const bool right = upAndDown ? (first ? CardRank(card) > CardRank(previous)
                                                  : CardRank(card) < CardRank(previous))
                                         : IsRed(card) == first;
            if (!right)
                continue;
            std::vector<int> rest = left;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            sum += 2 * BestByHand(upAndDown, card, rest, guesses - 1);
        }
        best = std::max(best, sum / static_cast<double>(left.size()));
    }
    return best;
}

CardSet AllBut(const std::vector<int> &left) {
    CardSet out = 0;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(left.begin(), left.end(), suit * 100 + rank) == left.end())
                out |= CardBit(suit * 100 + rank);
    return out;
}

struct GuessCase {
    const char *name;
    bool upAndDown;
    int previous;
    std::vector<int> left;
};

class Guesses : public ::testing::TestWithParam<GuessCase> {};

TEST_P(Guesses, GoingOnIsWorthWhatEveryOrderOfTheCardsGives) {
    const GuessCase &c = GetParam();
    // The draw of the last card left ends the run unjudged.
    const int guesses = static_cast<int>(c.left.size()) - 1;
    const CardSet out = AllBut(c.left);
    const GuessValues v =
        c.upAndDown ? UpDownValues(c.previous, out, guesses) : RedBlackValues(out, guesses);
    EXPECT_TRUE(v.bestExact);
    EXPECT_NEAR(v.best, BestByHand(c.upAndDown, c.previous, c.left, guesses), 1e-12);
    // One guess and collecting: twice the chance of the likelier guess.
    double once = 0;
    for (bool first : {true, false}) {
        int right = 0;
        for (int card : c.left)
            right += (c.upAndDown ? (first ? CardRank(card) > CardRank(c.previous)
                                           : CardRank(card) < CardRank(c.previous))
                                  : IsRed(card) == first)
                         ? 1
                         : 0;
        once = std::max(once, 2.0 * right / static_cast<double>(c.left.size()));
    }
    EXPECT_NEAR(v.once, once, 1e-12);
    EXPECT_GE(v.best, std::max(1.0, v.once) - 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    SmallDecks, Guesses,
    ::testing::Values(
        GuessCase{"RedAndBlackEvenDeck", false, 0, {101, 202, 303, 404, 105, 306}},
        GuessCase{"RedAndBlackOneColourAhead", false, 0, {101, 202, 203, 404, 113, 112, 311}},
        // A seven with sevens left: an equal rank loses both guesses.
        GuessCase{"UpAndDownAfterASeven", true, 407, {107, 207, 113, 202, 309, 305, 401}},
        // After a king only down can win; an ace is the lowest card.
        GuessCase{"UpAndDownAfterAKing", true, 113, {101, 201, 312, 213, 106, 208, 410}},
        GuessCase{"UpAndDownEightCards", true, 101, {102, 203, 304, 405, 106, 207, 308, 409}}),
    [](const ::testing::TestParamInfo<GuessCase> &info) { return std::string(info.param.name); });

TEST(GuessValues, NoGuessLeftOrAnEvenLastCardIsWorthCollecting) {
    EXPECT_DOUBLE_EQ(RedBlackValues(AllBut({101}), 0).best, 1);
    EXPECT_DOUBLE_EQ(UpDownValues(101, AllBut({}), 3).best, 1);
    // Two cards of one colour each: the guess is even, and so is everything after it.
    const GuessValues even = RedBlackValues(AllBut({101, 401}), 1);
    EXPECT_DOUBLE_EQ(even.once, 1);
    EXPECT_DOUBLE_EQ(even.best, 1);
}

// A search cut short by its limit plays the guesses it reached and collects: the same as the
// whole search of a run that long.
TEST(GuessValues, ASearchPastItsLimitPlaysThePartItReached) {
    const CardSet out = CardBit(107); // the whole deck left after a seven
    const GuessValues cut = UpDownValues(107, out, 50, 2000);
    EXPECT_FALSE(cut.bestExact);
    ASSERT_GE(cut.bestGuesses, 2);
    ASSERT_LT(cut.bestGuesses, 50);
    const GuessValues whole = UpDownValues(107, out, cut.bestGuesses);
    EXPECT_TRUE(whole.bestExact);
    EXPECT_DOUBLE_EQ(cut.best, whole.best);
}

} // namespace
} // namespace quintaro::coach
