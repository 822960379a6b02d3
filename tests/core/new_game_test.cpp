// A new game, and a restart or load in the middle of a hand or a double-up game.
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

class NewGame : public testing::Test {
  protected:
    void SetUp() override {
        t.Start(4);
        ASSERT_TRUE(t.Press("ImgButNew"));
    }
    // Deals a pair of kings and draws nothing: a paid hand waiting to be collected or doubled.
    void PaidHand() {
        t.QueueCards({113, 213, 310, 411, 412}, 10);
        ASSERT_TRUE(t.Press("ImgButGioca"));
        for (int i = 3; i <= 5; ++i)
            ASSERT_TRUE(t.Press("ImgButHold(" + std::to_string(i) + ")"));
        ASSERT_TRUE(t.Press("ImgButGioca"));
        ASSERT_EQ(t.s().Phase, TablePhase::HandOver);
        ASSERT_EQ(t.s().Win, 1);
    }
    test::Table t;
};

TEST_F(NewGame, StartsWithFortyNineAndOneStaked) {
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
    EXPECT_EQ(t.s().Credit, 49);
    EXPECT_EQ(t.s().Bet, 1);
    EXPECT_TRUE(t.s().ChipsEnabled);
    EXPECT_FALSE(t.C("ImgButNew").visible);
    EXPECT_TRUE(t.C("ImgButGioca").enabled);
    EXPECT_EQ(t.C("ImgButCarta(1)").picture, 501);
}

TEST_F(NewGame, RestartAfterAPaidHandLeavesNothingToCollect) {
    PaidHand();
    ASSERT_TRUE(t.Menu("mnurestart"));
    EXPECT_EQ(t.C("LblMsg").caption, "New game");
    EXPECT_FALSE(t.Press("ImgButRaddNo"));
    EXPECT_FALSE(t.Press("ImgButRaddSi"));
    EXPECT_EQ(t.s().Credit, 49);
    EXPECT_EQ(t.s().Bet, 1);
}

TEST_F(NewGame, LoadDuringHeartbeatEndsTheShowdown) {
    PaidHand();
    ASSERT_TRUE(t.Press("ImgButRaddSi"));
    ASSERT_EQ(t.s().DoubleGame, kHeartbeat);
    ASSERT_TRUE(t.C("ImgButRaise3").visible);
    ASSERT_TRUE(t.Menu("mnuLoad"));
    for (const char *hidden : {"ImgButRaise3", "ImgButPass", "ImgRaddoppio", "PicNumeriBatti"})
        EXPECT_FALSE(t.C(hidden).visible) << hidden;
    EXPECT_TRUE(t.C("ImgButGioca").visible);
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
}

} // namespace
} // namespace quintaro
