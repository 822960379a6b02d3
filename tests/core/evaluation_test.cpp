// Scoring and comparing hands: the flush above the full house, the ace in straights, the suit
// order hearts > diamonds > clubs > spades, and pairs paid from jacks up.
#include "engine/evaluation.h"
#include "hand_builder.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using test::HandOf;

// Codes: hearts 1xx, diamonds 2xx, clubs 3xx, spades 4xx; rank 1 ace .. 13 king.
struct ScoreCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char *name;
    // The order of the codes is part of the case: AcesUp and LowPairFirst hold the same two pairs
    // in opposite order and must give the same figures, the higher pair first.
    std::vector<int> cards;
    // Figures a category does not use stay 0. Four of a kind puts its rank in HighValue, not
    // TripsValue: four sevens give {7, 0, 0, 0, 7, 0}. Suits count down from hearts 4 to spades 1,
    // and an ace counts 14 except at the bottom of a five-high straight.
    HandResult expected; // Category, TripsValue, PairValue, SecondPairValue, HighValue, HighSuit
    // Differs from having a category: a pair of tens scores category 1 but pays nothing, while a
    // pair of jacks pays.
    bool pays;
};

class ScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTest, FiguresAndPayment) {
    const ScoreCase &c = GetParam();
    // The case is const and scoring writes marks into the cards, so each run scores a hand of its
    // own.
    CardArray hand = HandOf(c.cards);
    // A count of 0 scores the whole hand of five; a positive count scores only that many cards
    // from the front.
    const HandResult result = EvaluateHand(hand, 0);
    EXPECT_EQ(result, c.expected) << "category " << result.Category << " high " << result.HighValue
                                  << " suit " << result.HighSuit;
    EXPECT_EQ(IsWinningHand(result), c.pays);
}

// Two straights show how the ace is read. A-2-3-4-5 takes the five as its top card, so 105 gives
// value 5 and suit 4. K-A-2-3-4 takes the ace, so 201 gives value 14 and suit 3. A-3-4-5-K is
// broken on both sides of the 3-4-5, so it falls back to its high card, the ace of hearts: 14 and
// 4.
INSTANTIATE_TEST_SUITE_P(
    Hands, ScoreTest,
    testing::Values(
        ScoreCase{"PairOfJacks", {111, 411, 304, 207, 109}, {1, 0, 11, 0, 0, 0}, true},
        ScoreCase{"PairOfTens", {110, 410, 304, 207, 109}, {1, 0, 10, 0, 0, 0}, false},
        ScoreCase{"PairOfAces", {301, 201, 103, 408, 109}, {1, 0, 14, 0, 0, 0}, true},
        ScoreCase{"AcesUp", {301, 201, 103, 403, 109}, {2, 0, 14, 3, 0, 0}, true},
        ScoreCase{"LowPairFirst", {103, 403, 301, 201, 109}, {2, 0, 14, 3, 0, 0}, true},
        ScoreCase{"Trips", {306, 206, 106, 402, 113}, {3, 6, 0, 0, 0, 0}, true},
        ScoreCase{"FullTripsFirst", {313, 213, 113, 405, 105}, {5, 13, 5, 0, 0, 0}, true},
        ScoreCase{"FullPairFirst", {405, 105, 313, 213, 113}, {5, 13, 5, 0, 0, 0}, true},
        ScoreCase{"FourOfAKind", {107, 207, 307, 407, 102}, {7, 0, 0, 0, 7, 0}, true},
        ScoreCase{"WheelStraight", {101, 302, 203, 404, 105}, {4, 0, 0, 0, 5, 4}, true},
        ScoreCase{"AceHighStraight", {410, 111, 312, 213, 401}, {4, 0, 0, 0, 14, 1}, true},
        ScoreCase{"RoundTheCornerKingToFour", {413, 201, 302, 103, 404}, {4, 0, 0, 0, 14, 3}, true},
        ScoreCase{"RoundTheCornerJackToTwo", {111, 212, 313, 401, 102}, {4, 0, 0, 0, 14, 1}, true},
        ScoreCase{
            "RoundTheCornerQueenToThree", {312, 113, 201, 402, 303}, {4, 0, 0, 0, 14, 3}, true},
        ScoreCase{"TwoBreaksAreNoStraight", {101, 303, 204, 405, 113}, {0, 0, 0, 0, 14, 4}, false},
        ScoreCase{"MiddleStraightTopSuit", {305, 406, 207, 108, 409}, {4, 0, 0, 0, 9, 1}, true},
        ScoreCase{"Flush", {102, 104, 106, 108, 110}, {6, 0, 0, 0, 10, 4}, true},
        ScoreCase{"FlushWithAce", {301, 304, 306, 308, 310}, {6, 0, 0, 0, 14, 2}, true},
        ScoreCase{"StraightFlush", {109, 110, 111, 112, 113}, {8, 0, 0, 0, 13, 4}, true},
        ScoreCase{"RoyalFlush", {410, 411, 412, 413, 401}, {8, 0, 0, 0, 14, 1}, true},
        ScoreCase{
            "NothingTopSuitOfFirstHighest", {302, 205, 109, 411, 213}, {0, 0, 0, 0, 13, 3}, false},
        ScoreCase{"NothingAceIsHigh", {302, 205, 109, 401, 213}, {0, 0, 0, 0, 14, 1}, false}),
    [](const testing::TestParamInfo<ScoreCase> &info) { return std::string(info.param.name); });

TEST(Evaluation, MarksOnlyTheCardsOfTheCombination) {
    CardArray hand = HandOf({111, 304, 411, 207, 109});
    EvaluateHand(hand, 0);
    // Cards count from 1, so the two jacks, first and third in the list, are at 1 and 3.
    EXPECT_TRUE(hand[1].Marked);
    EXPECT_FALSE(hand[2].Marked);
    EXPECT_TRUE(hand[3].Marked);
    EXPECT_FALSE(hand[4].Marked);
    EXPECT_FALSE(hand[5].Marked);

    CardArray straight = HandOf({101, 302, 203, 404, 105});
    EvaluateHand(straight, 0);
    // A straight uses all five cards, the low ace included, so none may stay unmarked.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(straight[static_cast<std::size_t>(i)].Marked) << i;
}

TEST(Evaluation, PartialHandsScoreOnlyTheirCards) {
    CardArray hand = HandOf({307, 107, 413, 213, 302});
    // Only the two sevens are looked at; the kings in places 3 and 4 would otherwise make it two
    // pair.
    EXPECT_EQ(EvaluateHand(hand, 2).Category, kPair);
    // The marks of the last scoring have to go before the same hand is scored again, or the sevens
    // would no longer be paired.
    ClearMarks(hand);
    EXPECT_EQ(EvaluateHand(hand, 2).PairValue, 7);
    ClearMarks(hand);
    EXPECT_EQ(EvaluateHand(hand, 5).Category, kTwoPair);

    // Four cards are never a flush or a straight, whatever they hold.
    CardArray hearts = HandOf({110, 111, 112, 113});
    // Four hearts in sequence, ten to king, come as near to both a flush and a straight as four
    // cards can.
    const HandResult four = EvaluateHand(hearts, 4);
    EXPECT_EQ(four.Category, kNoCombination);
    // Without a combination the high card is still reported, here the king of hearts: value 13,
    // suit 4. A showdown between unfinished hands can be decided on it.
    EXPECT_EQ(four.HighValue, 13);
    EXPECT_EQ(four.HighSuit, 4);
}

TEST(Evaluation, MarkedCardsAreNoPartners) {
    CardArray hand = HandOf({111, 411, 304, 207, 109});
    // The result is dropped on purpose: this call is here for the marks it leaves on the two
    // jacks.
    EvaluateHand(hand, 0);
    // Scored again without clearing the marks of the first scoring, the pair is not seen.
    EXPECT_EQ(EvaluateHand(hand, 0).Category, kNoCombination);
}

// Builds a new hand on each call, so no marks carry over from one scoring to the next; the marked
// hand is dropped and only the figures are returned.
HandResult Score(const std::vector<int> &cards) {
    CardArray hand = HandOf(cards);
    return EvaluateHand(hand, 0);
}

// How the rules decide: who wins, whether by category, and within one category which figure;
// a tie (no figure) goes to the computer.
constexpr ShowdownDecision kByCategory(bool computerWins) {
    // The second field says that the categories differ; the figure then stays empty, since none
    // was compared.
    return {computerWins, true, std::nullopt};
}
constexpr ShowdownDecision kBy(Figure figure, bool computerWins) {
    return {computerWins, false, figure};
}
// Same category and no figure to separate the hands, yet the first field is true because the
// computer takes ties.
constexpr ShowdownDecision kTie{true, false, std::nullopt};

struct CompareCase {
    const char *name;
    std::vector<int> player;
    std::vector<int> computer;
    // Seen from the table's fixed seats: swapping the two hands turns the winner round but keeps
    // the deciding figure, except in a tie, which stays with the computer.
    ShowdownDecision decided;
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, Decides) {
    const CompareCase &c = GetParam();
    const HandResult player = Score(c.player);
    const HandResult computer = Score(c.computer);
    // The player's result goes first; the order matters because ties are not symmetric.
    EXPECT_EQ(DecideShowdown(player, computer), c.decided);
    // The plain yes or no must agree with the winner named in the full decision.
    EXPECT_EQ(ComputerWinsShowdown(player, computer), c.decided.computerWins);
}

// Figures are compared in turn until one differs. Kings and fives against kings and fours tie on
// the pair, 13 each, and the lower pair decides, 5 over 4. Flushes skip the ranks: an ace-high
// spade flush, suit 1, loses to a ten-high club flush, suit 2. A pair of threes beats a king-high
// hand although it would pay nothing, because the showdown looks at the category and not at the
// payment.
INSTANTIATE_TEST_SUITE_P(
    Hands, CompareTest,
    testing::Values(CompareCase{"FlushBeatsFullHouse",
                                {102, 104, 106, 108, 110},
                                {313, 213, 113, 405, 105},
                                kByCategory(false)},
                    CompareCase{"FullHouseLosesToFlush",
                                {313, 213, 113, 405, 105},
                                {102, 104, 106, 108, 110},
                                kByCategory(true)},
                    CompareCase{"FlushesBySuitOnly",
                                {401, 413, 412, 411, 409},
                                {302, 304, 306, 308, 310},
                                kBy(Figure::FlushSuit, true)},
                    CompareCase{"ClubFlushBeatsSpadeFlush",
                                {302, 304, 306, 308, 310},
                                {401, 413, 412, 411, 409},
                                kBy(Figure::FlushSuit, false)},
                    CompareCase{"EqualPairsGoToTheComputer",
                                {111, 411, 304, 207, 109},
                                {211, 311, 405, 208, 110},
                                kTie},
                    // Suits never break a tie of pairs, nor does any other card.
                    CompareCase{"QueenOfHeartsDoesNotBreakATieOfQueens",
                                {112, 412, 101, 213, 311},
                                {212, 312, 402, 303, 204},
                                kTie},
                    CompareCase{"FifthCardOfTwoPairNeverCounts",
                                {113, 213, 110, 210, 101},
                                {313, 413, 310, 410, 402},
                                kTie},
                    CompareCase{"HigherPairWins",
                                {112, 412, 304, 207, 109},
                                {211, 311, 405, 208, 110},
                                kBy(Figure::Pair, false)},
                    CompareCase{"SecondPairDecides",
                                {113, 413, 105, 405, 102},
                                {213, 313, 104, 404, 101},
                                kBy(Figure::LowerPair, false)},
                    CompareCase{"FullHouseByTrips",
                                {309, 209, 109, 402, 102},
                                {310, 210, 110, 403, 103},
                                kBy(Figure::Three, true)},
                    CompareCase{"HighCardSuitBreaksTie",
                                {113, 302, 205, 407, 209},
                                {413, 303, 206, 408, 210},
                                kBy(Figure::TopSuit, false)},
                    CompareCase{"HighCardSuitLoses",
                                {413, 303, 206, 408, 210},
                                {113, 302, 205, 407, 209},
                                kBy(Figure::TopSuit, true)},
                    // Only the top card counts, then its suit: the second card never does.
                    CompareCase{"SecondHighCardNeverCounts",
                                {413, 112, 211, 309, 107},
                                {113, 410, 208, 304, 402},
                                kBy(Figure::TopSuit, true)},
                    CompareCase{"HigherTopCardWins",
                                {101, 302, 205, 407, 209},
                                {413, 312, 211, 408, 210},
                                kBy(Figure::TopCard, false)},
                    CompareCase{"StraightTopSuit",
                                {305, 406, 207, 108, 109},
                                {205, 306, 407, 208, 409},
                                kBy(Figure::TopSuit, false)},
                    CompareCase{"HigherCategoryWins",
                                {302, 205, 109, 411, 213},
                                {103, 203, 304, 407, 409},
                                kByCategory(true)}),
    [](const testing::TestParamInfo<CompareCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace quintaro
