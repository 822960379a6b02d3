// The deal: no card twice between two resets, the minimum rank of a player's first hands,
// the 200-draw and 3000-draw rules, and the random numbers it takes.
#include "card_uniforms.h"
#include "engine/deal.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace quintaro {
namespace {

// Runs DealCards on a started table whose record of dealt cards and player's hand are emptied
// first. DealCards draws a number of cards into a hand's empty slots, notes them in DealtCards and
// may change the caller's minRank, so the tests read all three afterwards. Some tests use the
// table's own random numbers; others queue exact ones, which has to happen before the deal.
// FirstHands goes through the buttons instead and checks which minimum rank the deal works out.
class Deal : public testing::Test {
  protected:
    void SetUp() override {
        t.Start(7);
        ClearHand(t.s().DealtCards);
        ClearHand(t.s().PlayerHand);
    }
    test::Table t;
};

TEST_F(Deal, FiveDifferentCardsInSlotsOneToFiveAndRecorded) {
    for (int round = 0; round < 200; ++round) {
        ClearHand(t.s().DealtCards);
        ClearHand(t.s().PlayerHand);
        // Needs a variable, because DealCards can lower the caller's value; each round sets it
        // afresh.
        int minRank = 1;
        DealCards(t.g().Rules(), t.s().PlayerHand, 5, minRank);
        std::set<int> seen;
        for (int i = 1; i <= 5; ++i) {
            const int card = t.s().PlayerHand[static_cast<std::size_t>(i)].Card;
            EXPECT_TRUE(IsValidCard(card)) << card;
            seen.insert(card);
            EXPECT_EQ(t.s().DealtCards[static_cast<std::size_t>(i)].Card, card);
        }
        EXPECT_EQ(seen.size(), 5U);
        EXPECT_EQ(t.s().PlayerHand[6].Card, 0);
    }
}

TEST_F(Deal, DrawFillsOnlyTheEmptySlots) {
    t.s().PlayerHand[1].Card = 101;
    t.s().PlayerHand[3].Card = 102;
    t.s().PlayerHand[5].Card = 103;
    // The kept cards are not in DealtCards and the queued ones are no repeats, so both are taken
    // at the first draw and go to slots 2 and 4 in that order.
    t.QueueCards({204, 305}, 1);
    int minRank = 1;
    DealCards(t.g().Rules(), t.s().PlayerHand, 2, minRank);
    EXPECT_EQ(t.s().PlayerHand[2].Card, 204);
    EXPECT_EQ(t.s().PlayerHand[4].Card, 305);
    EXPECT_EQ(t.s().PlayerHand[1].Card, 101);
}

TEST_F(Deal, RepeatedCardIsDrawnAgainWithTwoNumbersPerDraw) {
    t.s().DealtCards[1].Card = 413;
    // 413 is already recorded and is refused, 212 goes to slot 1, the second 212 is by then a
    // repeat, and 110 goes to slot 2. As numbers, 413 is 12.5 / 13 and 0.875, which give rank
    // floor(13.5) = 13 and suit floor(4.5) = 4.
    t.QueueCards({413, 212, 212, 110}, 1);
    t.Queue({0.625});
    int minRank = 1;
    DealCards(t.g().Rules(), t.s().PlayerHand, 2, minRank);
    EXPECT_EQ(t.s().PlayerHand[1].Card, 212);
    EXPECT_EQ(t.s().PlayerHand[2].Card, 110);
    // Four draws took eight numbers; the next one is still there.
    EXPECT_EQ(t.g().random.Uniform(), 0.625);
}

TEST_F(Deal, MinimumRankTenDealsTensToKings) {
    for (int round = 0; round < 200; ++round) {
        ClearHand(t.s().DealtCards);
        ClearHand(t.s().PlayerHand);
        int minRank = 10;
        DealCards(t.g().Rules(), t.s().PlayerHand, 5, minRank);
        EXPECT_EQ(minRank, 10);
        for (int i = 1; i <= 5; ++i)
            EXPECT_GE(CardRank(t.s().PlayerHand[static_cast<std::size_t>(i)].Card), 10);
    }
}

TEST_F(Deal, TwoHundredDrawsOpenAllRanksWithoutRepeats) {
    // Thirteen of the sixteen tens to kings are gone: the fourth card needs other ranks.
    std::set<int> before;
    // Slots 1 to 13 take the high cards of suits 1 to 3 and then 410, which leaves 411, 412 and
    // 413.
    int slot = 1;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 10; rank <= 13; ++rank)
            if (!(suit == 4 && rank >= 11)) {
                t.s().DealtCards[static_cast<std::size_t>(slot++)].Card =
                    static_cast<int16_t>(suit * 100 + rank);
                before.insert(suit * 100 + rank);
            }
    int minRank = 10;
    DealCards(t.g().Rules(), t.s().PlayerHand, 5, minRank);
    EXPECT_EQ(minRank, 1);
    std::set<int> dealt;
    int high = 0;
    for (int i = 1; i <= 5; ++i) {
        const int card = t.s().PlayerHand[static_cast<std::size_t>(i)].Card;
        EXPECT_TRUE(IsValidCard(card)) << card;
        EXPECT_FALSE(before.contains(card)) << card;
        dealt.insert(card);
        high += CardRank(card) >= 10 ? 1 : 0;
    }
    EXPECT_EQ(dealt.size(), 5U);
    // Those three are found while the minimum is still 10. The other two cards must be of ranks 1
    // to 9, since all sixteen tens to kings are then used.
    EXPECT_EQ(high, 3);
}

TEST_F(Deal, ThreeThousandDrawsAcceptARepeatIntoSlotZero) {
    // With the whole deck in slots 1 to 52 any card drawn is a repeat, and slot 0 is where it gets
    // recorded.
    int slot = 1;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            t.s().DealtCards[static_cast<std::size_t>(slot++)].Card =
                static_cast<int16_t>(suit * 100 + rank);
    int minRank = 1;
    DealCards(t.g().Rules(), t.s().PlayerHand, 1, minRank);
    const int card = t.s().PlayerHand[1].Card;
    EXPECT_TRUE(IsValidCard(card));
    EXPECT_EQ(t.s().DealtCards[0].Card, card);
}

TEST_F(Deal, FullHandTakesNoCard) {
    // A nonzero code is enough to make a slot taken, so one card can fill them all. DealtCards[1]
    // then stays 0, as SetUp left it.
    for (int i = 1; i <= 52; ++i)
        t.s().PlayerHand[static_cast<std::size_t>(i)].Card = 101;
    int minRank = 1;
    DealCards(t.g().Rules(), t.s().PlayerHand, 3, minRank);
    EXPECT_EQ(t.s().DealtCards[1].Card, 0);
}

// The first deal of a hand: ranks from 10 - HandsPlayed while fewer than ten hands were
// played, all ranks from then on.
class FirstHands : public testing::TestWithParam<std::pair<double, int>> {};

TEST_P(FirstHands, LowestRankDealt) {
    const auto [handsPlayed, lowest] = GetParam();
    test::Table t;
    t.Start(3);
    ASSERT_TRUE(t.Press("ImgButNew"));
    // Set after the new game and before the deal, which derives the minimum rank from it.
    t.s().Stats.HandsPlayed = handsPlayed;
    // Each rank number 0 draws the lowest rank allowed; the fifth card is a king.
    t.Queue({0.0, 0.1, 0.0, 0.3, 0.0, 0.6, 0.0, 0.9, 0.99, 0.1});
    // The second number of each pair gives suits 1, 2, 3 and 4, so the four equal ranks are no
    // repeats; a refused draw would shift the numbers that follow. The king holds for each
    // minimum: floor(4 * 0.99 + 10) and floor(13 * 0.99 + 1) are both 13.
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_EQ(t.s().Phase, TablePhase::Holding);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(CardRank(t.s().PlayerHand[static_cast<std::size_t>(i)].Card), lowest) << i;
    EXPECT_EQ(CardRank(t.s().PlayerHand[5].Card), 13);
}

// Nine hands give 10 - 9 = 1; at ten the subtraction would give 0, below the ace, so the minimum
// stays 1.
INSTANTIATE_TEST_SUITE_P(Deal, FirstHands,
                         testing::Values(std::pair{0.0, 10}, std::pair{1.0, 9}, std::pair{8.0, 2},
                                         std::pair{9.0, 1}, std::pair{10.0, 1},
                                         std::pair{50.0, 1}));

} // namespace
} // namespace quintaro
