// The words that end a showdown say what the rules decided: both hands with their ranks, then
// the category, the card or the suit that decided, or the tie that goes to the computer.
#include "engine/evaluation.h"
#include "hand_builder.h"
#include "language/english_texts.h"
#include "presentation/showdown_ending.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using test::HandOf;

// Cards are written as suit times 100 plus rank, with 1 hearts, 2 diamonds, 3 clubs and 4 spades,
// and ranks from 1 for the ace to 13 for the king: 112 is the queen of hearts, 401 the ace of
// spades.
struct EndingCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // googletest accepts there.
    const char *name;
    std::vector<int> player;
    std::vector<int> computer;
    const char *ending; // lines parted by " / "
};

// Both hands of a case are ranked by the engine itself, so the words are checked against real
// results and not against categories written by hand.
HandResult Score(const std::vector<int> &cards) {
    CardArray hand = HandOf(cards);
    return EvaluateHand(hand, 5);
}

// Works on its own copy. Each carriage return grows into three characters, and the search resumes
// at the spot just replaced, which no longer holds one, so the loop ends: "a\rb" becomes "a / b".
std::string Lines(std::string text) {
    for (auto at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
        text.replace(at, 1, " / ");
    return text;
}

class EndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(EndingTest, NamesWhatDecided) {
    const EndingCase &c = GetParam();
    const PackText english = [](std::string_view key) { return EnglishTexts().GetText(key); };
    // The player's result goes first; swapped, "You" and "Me" would change sides.
    EXPECT_EQ(Lines(ShowdownEndingText(english, Score(c.player), Score(c.computer))), c.ending);
}

// The cases pin down the order in which things decide. A flush beats a full house. Between two
// flushes the suit comes before the rank: spades with ace and king lose to clubs with a ten on
// top. Equal pairs or two pairs tie whatever the other cards are: in TieOfTwoPairs the player's
// ace against a two does not help. The ace is high as a single card but low in the straight 101 to
// 105, which loses to one up to the king.
INSTANTIATE_TEST_SUITE_P(
    Showdowns, EndingTest,
    testing::Values(
        // The queen of hearts breaks no tie of queens.
        EndingCase{"TieOfPairs",
                   {112, 412, 101, 213, 311},
                   {212, 312, 402, 303, 204},
                   "I win the showdown. / You: Pair of queens / Me: Pair of queens / "
                   "Same pair: / a tie goes to me."},
        EndingCase{"TieOfTwoPairs",
                   {113, 213, 110, 210, 101},
                   {313, 413, 310, 410, 402},
                   "I win the showdown. / You: Two Pair, / kings and tens / Me: Two Pair, / "
                   "kings and tens / Same two pairs: / a tie goes to me."},
        EndingCase{"FlushAboveFullHouse",
                   {302, 304, 306, 308, 310},
                   {313, 213, 113, 405, 105},
                   "You win the showdown! / You: Flush in clubs / Me: Full House, / kings over "
                   "fives / Flush wins."},
        EndingCase{"LowerPairDecides",
                   {113, 413, 105, 405, 102},
                   {213, 313, 104, 404, 101},
                   "You win the showdown! / You: Two Pair, / kings and fives / Me: Two Pair, / "
                   "kings and fours / Second pair: fives."},
        EndingCase{"SuitOfTheTopCard",
                   {413, 112, 211, 309, 107},
                   {113, 410, 208, 304, 402},
                   "I win the showdown. / You: High card, king / Me: High card, king / Higher "
                   "suit: hearts."},
        EndingCase{"HigherTopCard",
                   {101, 302, 205, 407, 209},
                   {413, 312, 211, 408, 210},
                   "You win the showdown! / You: High card, ace / Me: High card, king / Higher "
                   "card: ace."},
        EndingCase{"FlushesBySuit",
                   {401, 413, 412, 411, 409},
                   {302, 304, 306, 308, 310},
                   "I win the showdown. / You: Flush in spades / Me: Flush in clubs / Higher "
                   "suit: clubs."},
        EndingCase{"WheelIsFiveHigh",
                   {101, 202, 303, 404, 105},
                   {209, 310, 411, 112, 213},
                   "I win the showdown. / You: Straight, / five high / Me: Straight, / king high "
                   "/ Higher card: king."},
        EndingCase{"FullHousesByTheirThree",
                   {309, 209, 109, 402, 102},
                   {310, 210, 110, 403, 103},
                   "I win the showdown. / You: Full House, / nines over twos / Me: Full House, / "
                   "tens over threes / Higher three: tens."},
        EndingCase{"HigherPair",
                   {112, 412, 304, 207, 109},
                   {211, 311, 405, 208, 110},
                   "You win the showdown! / You: Pair of queens / Me: Pair of jacks / Higher "
                   "pair: queens."}),
    [](const testing::TestParamInfo<EndingCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace quintaro
