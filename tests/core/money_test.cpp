// Money: chip breakdowns of credit and bet, the raise limits of Heartbeat, the stake of the
// next hand and the credit ceiling.
#include "engine/money.h"
#include "engine/phases.h"
#include "engine/scoring.h"
#include "hand_builder.h"
#include "presentation/layout.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

// Millions, HundredThousands, TenThousands, Thousands, Hundreds, Tens, Ones.
struct CreditCase {
    double credit;
    ChipCounts counts;
};

class CreditChips : public testing::TestWithParam<CreditCase> {};

// A larger chip appears only if at least a one remains, so 10 is ten ones and 11 is a ten and a
// one. For a credit above zero the counts are the digits of credit minus one, with one added to
// the ones: 100 gives 99, hence nine tens and ten ones.
TEST_P(CreditChips, KeepChangeBelowEachDenomination) {
    EXPECT_EQ(CreditChipCounts(GetParam().credit), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Money, CreditChips,
    testing::Values(CreditCase{0, {0, 0, 0, 0, 0, 0, 0}}, CreditCase{1, {0, 0, 0, 0, 0, 0, 1}},
                    CreditCase{10, {0, 0, 0, 0, 0, 0, 10}}, CreditCase{11, {0, 0, 0, 0, 0, 1, 1}},
                    CreditCase{49, {0, 0, 0, 0, 0, 4, 9}}, CreditCase{100, {0, 0, 0, 0, 0, 9, 10}},
                    CreditCase{1000000, {0, 9, 9, 9, 9, 9, 10}},
                    CreditCase{1100000, {1, 0, 9, 9, 9, 9, 10}},
                    CreditCase{9999999, {9, 9, 9, 9, 9, 9, 9}}));

// The bet keeps no change back. Digits above the millions are dropped, so 12000000 shows two
// million-chips.
TEST(BetChips, AreTheDecimalDigitsUpToMillions) {
    EXPECT_EQ(BetChipCounts(25), (ChipCounts{0, 0, 0, 0, 0, 2, 5}));
    EXPECT_EQ(BetChipCounts(7654321), (ChipCounts{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(BetChipCounts(12000000), (ChipCounts{2, 0, 0, 0, 0, 0, 0}));
}

class MoneyTable : public testing::Test {
  protected:
    void SetUp() override {
        t.Start(5);
        ASSERT_TRUE(t.Press("ImgButNew"));
    }
    // A Heartbeat in which the player leads with a pot of 40 and 100 chips of credit.
    void OpenRaise() {
        t.s().Phase = TablePhase::Doubling;
        t.s().DoubleGame = kHeartbeat;
        t.s().Bet = 40;
        t.s().RaiseLimit = 40;
        t.s().Credit = 100;
        t.s().ChipsEnabled = true;
    }
    std::string Message() { return t.C("LblMsg").caption; }
    test::Table t;
};

// The first number of MoveChip picks the chip, 0 for a one and 1 for a ten. The second gives the
// direction: 0 moves it from credit to bet, 10 moves it back.
TEST_F(MoneyTable, RaiseUpToTwiceTheLimitAndNotBelowIt) {
    OpenRaise();
    MoveChip(t.g().Rules(), 1, 0); // a ten from the credit
    EXPECT_EQ(t.s().RaiseAmount, 10);
    EXPECT_EQ(t.s().Bet, 50);
    EXPECT_EQ(t.s().Credit, 90);
    // Three more tens bring the bet from 50 to 80, where the raise of 40 equals the limit. A
    // refused chip changes neither bet nor credit.
    for (int i = 0; i < 3; ++i)
        MoveChip(t.g().Rules(), 1, 0);
    EXPECT_EQ(t.s().Bet, 80);
    EXPECT_EQ(t.s().RaiseAmount, 40);

    MoveChip(t.g().Rules(), 0, 0); // one more would make 81
    EXPECT_EQ(t.s().Bet, 80);
    EXPECT_EQ(t.s().Credit, 60);
    EXPECT_EQ(Message(), "Too much, the limit is 40");

    for (int i = 0; i < 4; ++i)
        MoveChip(t.g().Rules(), 1, 10); // tens back from the bet
    EXPECT_EQ(t.s().Bet, 40);
    EXPECT_EQ(t.s().RaiseAmount, 0);
    MoveChip(t.g().Rules(), 0, 10);
    EXPECT_EQ(t.s().Bet, 40);
    EXPECT_EQ(t.s().Credit, 100);
    EXPECT_EQ(Message(), "Not below the stake");
}

TEST_F(MoneyTable, RaiseCaptionShowsTheLimit) {
    OpenRaise();
    EXPECT_TRUE(RaiseAllowsAdding(t.g().Rules(), 1));
    EXPECT_EQ(t.C("LblRaise").caption, "Raise (max.40)");
    // A limit of 0 means no limit: a million may be added, and the caption drops its maximum.
    t.s().RaiseLimit = 0;
    EXPECT_TRUE(RaiseAllowsAdding(t.g().Rules(), 1000000));
    EXPECT_EQ(t.C("LblRaise").caption, "Raise");
}

TEST_F(MoneyTable, ChipsDoNothingWhileDisabled) {
    t.s().ChipsEnabled = false;
    t.TakeSounds();
    MoveChip(t.g().Rules(), 0, 0);
    // The bet is still the 1 staked by the new game.
    EXPECT_EQ(t.s().Bet, 1);
    EXPECT_TRUE(t.TakeSounds().empty());
}

// Of the 5 wanted only 3 are there, so 3 are staked and the credit drops to 0. The second call
// finds nothing to stake, which ends the game and brings back the New and Load buttons.
TEST_F(MoneyTable, StakeIsCutToTheCreditAndNothingLeftEndsTheGame) {
    t.s().LastBet = 5;
    t.s().Credit = 3;
    StakeLastBet(t.g().Rules());
    EXPECT_EQ(t.s().Bet, 3);
    EXPECT_EQ(t.s().Credit, 0);
    EXPECT_NE(t.s().Phase, TablePhase::Attract);

    StakeLastBet(t.g().Rules());
    EXPECT_EQ(t.s().Bet, 0);
    EXPECT_EQ(t.s().Phase, TablePhase::Attract);
    EXPECT_EQ(Message(), "Game Over");
    EXPECT_TRUE(t.g().main.music->enabled);
    EXPECT_TRUE(t.C("ImgButNew").visible);
    EXPECT_TRUE(t.C("ImgButLoad").visible);
}

// 9900000 and 200000 make 10100000, which is past the ceiling. The player restarts with 1000, of
// which 1 is staked at once, leaving 999; the last bet of 500 is not used. The win still enters
// the statistics.
TEST_F(MoneyTable, CollectingPastTheCeilingRestartsAtAThousand) {
    t.s().Credit = 9900000;
    t.s().Win = 200000;
    t.s().LastBet = 500;
    EnterPhase(t.g().Rules(), TablePhase::Collecting);
    EXPECT_EQ(t.s().Stats.BiggestWin, 200000);
    EXPECT_EQ(t.s().Credit, 999);
    EXPECT_EQ(t.s().Bet, 1);
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
    EXPECT_EQ(Message(), "Too rich");
}

// Three kings and two fives are a full house, paying 7 times the bet: 25 gives 175. Labels 5 and
// 15 show the same row.
TEST_F(MoneyTable, WinIsTheRowValueWithoutTheStake) {
    t.s().Bet = 25;
    t.s().PlayerHand = test::HandOf({313, 213, 113, 405, 105});
    ScorePlayerHand(t.g().Rules());
    EXPECT_EQ(t.s().Win, 175);
    ShowPaytableValues(t.g());
    EXPECT_EQ(t.C("LblPunt(5)").caption, "175");
    EXPECT_EQ(t.C("LblPunt(15)").caption, "175");
    EXPECT_EQ(t.C("LblPunt(8)").caption, "500");

    t.s().Win = 0;
    // A pair of tens is below jacks and wins nothing, and the weaker hand leaves the best category
    // at the full house.
    t.s().PlayerHand = test::HandOf({110, 410, 304, 207, 109});
    ScorePlayerHand(t.g().Rules());
    EXPECT_EQ(t.s().Win, 0);
    EXPECT_EQ(t.s().Stats.BestCategory, kFullHouse);
}

} // namespace
} // namespace quintaro
