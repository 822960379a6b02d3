// The choice of double-up game and the run of cards in the guessing games.
#include "engine/deal.h"
#include "engine/double_up.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

class DoubleUpGames : public testing::Test {
  protected:
    void SetUp() override {
        t.Start(8);
        ASSERT_TRUE(t.Press("ImgButNew"));
        t.s().Win = t.s().Bet = 4;
        t.s().LastBet = 1;
    }
    // Starts the next double-up game from a fresh deck; the game it chose.
    int NextGame() {
        ClearUnheld(t.s().DealtCards, false);
        StartDoubleUp(t.g().Rules());
        return t.s().DoubleGame;
    }
    int Picture(int position) {
        return t.C("ImgButCartaCpu(" + std::to_string(position) + ")").picture;
    }
    test::Table t;
};

TEST_F(DoubleUpGames, RotationFromProgramStart) {
    EXPECT_EQ(NextGame(), kHeartbeat);
    EXPECT_EQ(NextGame(), kRedAndBlack);
    // A guessing game after a Heartbeat starts from an empty computer hand.
    EXPECT_NE(t.s().ComputerHand[1].Card, 0);
    EXPECT_EQ(t.s().ComputerHand[2].Card, 0);
    EXPECT_EQ(NextGame(), kUpAndDown);
    EXPECT_EQ(NextGame(), kHeartbeat);
    EXPECT_EQ(NextGame(), kHeartbeat);
    EXPECT_EQ(NextGame(), kRedAndBlack);
}

TEST_F(DoubleUpGames, UntickedGamesAreSkipped) {
    ASSERT_TRUE(t.Menu("mnuHeartbeat"));
    ASSERT_TRUE(t.Menu("mnuRB"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(NextGame(), kUpAndDown);
}

TEST_F(DoubleUpGames, NoGameTickedOpensTheMenu) {
    for (const char *item : {"mnuHeartbeat", "mnuRB", "mnuUD"})
        ASSERT_TRUE(t.Menu(item));
    t.s().DoubleGame = kNoDoubleGame;
    const int16_t turn = t.s().DoubleGameTurn;
    StartDoubleUp(t.g().Rules());
    EXPECT_EQ(t.s().DoubleGame, kNoDoubleGame);
    EXPECT_EQ(t.s().DoubleGameTurn, turn);
    EXPECT_EQ(t.C("LblMsg").caption, "No game is ticked");
    EXPECT_EQ(t.desktop.menuPopups, 1);
}

TEST_F(DoubleUpGames, FifthCardStartsTheRowAgain) {
    ASSERT_TRUE(t.Menu("mnuHeartbeat"));
    ASSERT_TRUE(t.Menu("mnuRB"));
    t.QueueCards({101, 202, 303, 404, 105, 206}, 1);
    ASSERT_EQ(NextGame(), kUpAndDown);
    for (int step = 0; step < 3; ++step)
        GuessingStep(t.g().Rules());
    EXPECT_EQ(Picture(4), 404);
    EXPECT_EQ(t.s().ComputerShown, 5);
    // The fifth card fills the row: the row is covered at once, the fifth shown again first.
    GuessingStep(t.g().Rules());
    EXPECT_EQ(Picture(1), 105);
    for (int position = 2; position <= 5; ++position)
        EXPECT_EQ(Picture(position), 501) << position;
    EXPECT_EQ(t.s().ComputerShown, 2);
    // The sixth card goes beside it.
    GuessingStep(t.g().Rules());
    EXPECT_EQ(Picture(1), 105);
    EXPECT_EQ(Picture(2), 206);
    EXPECT_EQ(Picture(3), 501);
    EXPECT_EQ(t.s().ComputerShown, 3);
    EXPECT_EQ(t.s().ComputerNext, 7);
}

TEST_F(DoubleUpGames, LastUnseenCardCollectsWithoutJudging) {
    ASSERT_TRUE(t.Menu("mnuHeartbeat"));
    ASSERT_TRUE(t.Menu("mnuUD"));
    ASSERT_EQ(NextGame(), kRedAndBlack);
    // The hand's five cards are out of the deck, as after a deal.
    CardArray hand{};
    int minRank = 1;
    DealCards(t.g().Rules(), hand, 5, minRank);
    while (CountDealt(t.s()) < 51)
        GuessingStep(t.g().Rules());
    EXPECT_EQ(t.s().ComputerNext, 47) << "the deck less the hand's five";
    const double credit = t.s().Credit;
    JudgeGuess(t.g().Rules(), Guess::First);
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
    EXPECT_EQ(t.s().Credit, credit + 4 - 1);
    EXPECT_EQ(t.s().Stats.RedBlackWins, 0);
    EXPECT_FALSE(t.C("ImgButRaise1").visible);
    EXPECT_TRUE(t.C("ImgButGioca").visible);
}

} // namespace
} // namespace quintaro
