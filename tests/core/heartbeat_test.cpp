// Heartbeat's raises: the computer's raise and its cap, the player's chip raise, the fold.
#include "engine/heartbeat.h"
#include "engine/money.h"
#include "hand_builder.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quintaro {
namespace {

class Heartbeat : public testing::Test {
  protected:
    void SetUp() override {
        t.Start(6);
        ASSERT_TRUE(t.Press("ImgButNew"));
    }
    // A showdown under way: four kings against two pair, some cards of each side up.
    void Showdown(int playerShown, int computerShown, int pot, double credit) {
        TableState &s = t.s();
        s.Phase = TablePhase::Doubling;
        s.DoubleGame = kHeartbeat;
        s.PlayerHand = test::HandOf({113, 213, 313, 413, 112});
        s.ComputerHand = test::HandOf({110, 210, 111, 211, 312});
        s.PlayerShown = static_cast<int16_t>(playerShown);
        s.ComputerShown = s.ComputerNext = static_cast<int16_t>(computerShown);
        s.Bet = s.Win = pot;
        s.Credit = credit;
        s.LastBet = 1;
        t.C("ImgButRaise3").visible = true;
    }
    std::string Message() { return t.C("LblMsg").caption; }
    test::Table t;
};

TEST_F(Heartbeat, ComputersRaiseIsCutToTheCreditAndCalledWithOk) {
    Showdown(1, 2, 40, 25); // a king against a pair of tens: the computer leads
    t.Queue({0.99});
    HeartbeatRevealStep(t.g().Rules());
    EXPECT_TRUE(t.s().ComputerAhead);
    EXPECT_EQ(t.s().RaiseAmount, 25);
    EXPECT_EQ(t.s().Bet, 65);
    EXPECT_EQ(t.s().RaiseLimit, 65);
    EXPECT_FALSE(t.s().ChipsEnabled);
    EXPECT_EQ(Message(), "I lead\rI raise 25\rDo you call?");

    ASSERT_TRUE(t.Press("ImgButRaise3"));
    EXPECT_EQ(t.s().Credit, 0);
    EXPECT_EQ(t.s().PlayerShown, 2);
    // Now a pair of kings leads, and nothing is left to raise with.
    EXPECT_FALSE(t.s().ComputerAhead);
    EXPECT_EQ(t.s().Bet, 90);
    EXPECT_EQ(Message(), "You lead\rbut you cannot raise");
}

TEST_F(Heartbeat, WithoutCreditTheComputerRaisesNothing) {
    Showdown(1, 2, 40, 0);
    t.Queue({0.5});
    HeartbeatRevealStep(t.g().Rules());
    EXPECT_EQ(t.s().RaiseAmount, 0);
    EXPECT_EQ(t.s().Bet, 40);
    EXPECT_EQ(Message(), "I lead\ryou have no credit\rI do not raise");
}

TEST_F(Heartbeat, RaiseAgainstAComputerWhoseCardsAreUpAndLoseMakesItFold) {
    Showdown(4, 4, 40, 100);
    HeartbeatRevealStep(t.g().Rules());
    ASSERT_FALSE(t.s().ComputerAhead);
    MoveChip(t.g().Rules(), 1, 0);
    EXPECT_EQ(t.s().RaiseAmount, 10);
    EXPECT_EQ(t.s().Bet, 50);
    EXPECT_EQ(t.s().Credit, 90);
    ASSERT_TRUE(t.Press("ImgButRaise3"));
    EXPECT_EQ(Message(), "I pass");
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
    EXPECT_EQ(t.s().Credit, 90 + 50 - 1);
    EXPECT_EQ(t.s().Stats.BiggestWin, 40); // the pot less the player's own raise
    EXPECT_EQ(t.s().Stats.HeartbeatWins, 1);
}

TEST_F(Heartbeat, RaiseWhileTheComputerHasCardsDownIsCalled) {
    Showdown(1, 1, 40, 100);
    HeartbeatRevealStep(t.g().Rules());
    ASSERT_FALSE(t.s().ComputerAhead);
    MoveChip(t.g().Rules(), 1, 0);
    t.Queue({0.0}); // the computer's raise after its next card
    ASSERT_TRUE(t.Press("ImgButRaise3"));
    EXPECT_EQ(t.s().Phase, TablePhase::Doubling);
    EXPECT_EQ(t.s().Credit, 90);
    EXPECT_EQ(t.s().ComputerShown, 2);
    // The pot of 50 was called to 60, then the computer, ahead with its pair, raised 1.
    EXPECT_EQ(t.s().Bet, 61);
}

// The computer's raise pauses with events running. A press or a menu item given then would act
// on the half-finished raise, so it is refused; once the raise is shown, the call is taken.
TEST_F(Heartbeat, InputGivenDuringTheComputersPauseIsRefused) {
    Showdown(1, 1, 40, 100);
    HeartbeatRevealStep(t.g().Rules());
    ASSERT_FALSE(t.s().ComputerAhead);
    t.Queue({0.0}); // the computer's raise after its next card
    bool inPause = false;
    std::vector<bool> taken;
    const auto runTimers = t.clock.runTimers;
    t.clock.runTimers = [&](int64_t now) {
        if (std::exchange(inPause, false))
            taken = {t.Press("ImgButRaise3"), t.Menu("mnuStatistic")};
        return runTimers(now);
    };
    inPause = true;
    ASSERT_TRUE(t.Press("ImgButRaise3"));
    EXPECT_EQ(taken, (std::vector<bool>{false, false}));
    EXPECT_EQ(t.g().windows.Find("FrmStatistic"), nullptr);
    EXPECT_EQ(t.s().PlayerShown, 1);
    EXPECT_EQ(t.s().ComputerShown, 2);
    EXPECT_EQ(t.s().Bet, 41);
    EXPECT_EQ(Message(), "I lead\rI raise 1\rDo you call?");

    ASSERT_TRUE(t.Press("ImgButRaise3"));
    EXPECT_EQ(t.s().PlayerShown, 2);
}

TEST_F(Heartbeat, NoRaiseNoFold) {
    Showdown(4, 4, 40, 100);
    HeartbeatRevealStep(t.g().Rules());
    ASSERT_FALSE(t.s().ComputerAhead);
    ASSERT_TRUE(t.Press("ImgButRaise3"));
    EXPECT_EQ(t.s().Phase, TablePhase::Doubling);
    EXPECT_EQ(t.s().ComputerShown, 5);
    EXPECT_EQ(t.s().Bet, 40);
}

TEST_F(Heartbeat, AWonShowdownTakesNoMoreChipsIntoThePot) {
    Showdown(4, 5, 40, 100);
    HeartbeatRevealStep(t.g().Rules());
    ASSERT_TRUE(t.s().ChipsEnabled); // the player leads and may raise
    t.Queue({0.5});                  // the praise
    ASSERT_TRUE(t.Press("ImgButRaise3"));
    ASSERT_EQ(t.s().Stats.HeartbeatWins, 1);
    EXPECT_FALSE(t.s().ChipsEnabled);
    EXPECT_EQ(t.s().Win, 40);
    MoveChip(t.g().Rules(), 0, 0);
    EXPECT_EQ(t.s().Bet, 40);
    EXPECT_EQ(t.s().Credit, 100);
}

TEST_F(Heartbeat, CollectButtonTakesNoPressDuringTheShowdown) {
    Showdown(1, 1, 40, 100);
    t.C("ImgButRaddNo").enabled = true;
    t.TakeSounds();
    EXPECT_FALSE(t.Press("ImgButRaddNo"));
    EXPECT_EQ(t.s().Phase, TablePhase::Doubling);
    EXPECT_TRUE(t.TakeSounds().empty());
}

} // namespace
} // namespace quintaro
