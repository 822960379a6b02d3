// The rules driven alone: a state, a random source and a listener that writes the events down;
// no table window, no form model.
#include "card_uniforms.h"
#include "engine/double_up.h"
#include "engine/heartbeat.h"
#include "engine/phases.h"
#include "hand_builder.h"
#include "recording_events.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using Events = std::vector<std::string>;

class Rules : public testing::Test {
  protected:
    void Queue(std::initializer_list<int> cards, int minRank = 1) {
        random.Queue(test::UniformsFor(cards, minRank));
    }
    TableState s;
    RandomSource random{7};
    test::RecordingEvents events;
    Table t{s, random, events};
};

TEST_F(Rules, HeartbeatRaiseIsCutToTheCreditThenCalled) {
    s.Phase = TablePhase::Doubling;
    s.DoubleGame = kHeartbeat;
    s.PlayerHand = test::HandOf({113, 213, 313, 413, 112});
    s.ComputerHand = test::HandOf({110, 210, 111, 211, 312});
    s.PlayerShown = 1;
    s.ComputerShown = s.ComputerNext = 2;
    s.Bet = s.Win = 40;
    s.Credit = 25;
    random.Queue({0.99}); // a raise of 40, more than the credit

    HeartbeatRevealStep(t); // a king against a pair of tens
    EXPECT_EQ(events.Take(),
              (Events{"ComputerCardShown 2 2 yes", "PlayerCardShown 1 1 yes", "RaiseChanged",
                      "ComputerRaised", "PauseWithTimers 1500", "RaiseChanged",
                      "BetChanged computer adds", "PaytableChanged", "RaiseCaptionChanged"}));
    EXPECT_TRUE(s.ComputerAhead);
    EXPECT_EQ(s.RaiseAmount, 25);
    EXPECT_EQ(s.Bet, 65);
    EXPECT_EQ(s.RaiseLimit, 65);
    EXPECT_FALSE(s.ChipsEnabled);

    HeartbeatStep(t); // the player calls; the next king turns, and the player leads
    const Events call = events.Take();
    const Events start(call.begin(), call.begin() + 5);
    EXPECT_EQ(start, (Events{"MessageHidden", "Sound click", "CreditChanged",
                             "BetChanged player adds", "DoubleUpStep"}));
    EXPECT_NE(std::find(call.begin(), call.end(), "PlayerMayRaise"), call.end());
    EXPECT_EQ(call.back(), "OddsChanged");
    EXPECT_EQ(s.Credit, 0);
    EXPECT_EQ(s.Bet, 90);
    EXPECT_EQ(s.PlayerShown, 2);
    EXPECT_FALSE(s.ComputerAhead);
    EXPECT_TRUE(s.ChipsEnabled);
    EXPECT_EQ(s.RaiseLimit, 90);
}

TEST_F(Rules, RedAndBlackRunWinsOnceThenLoses) {
    s.GamesAllowed = {false, true, false, false};
    s.Phase = TablePhase::HandOver;
    s.Win = s.Bet = 4;
    s.LastBet = 1;
    s.Credit = 10;
    Queue({412}); // the first card of the row

    StartDoubleUp(t);
    EXPECT_EQ(events.Take(), (Events{"Sound drumroll", "CardsCovered computer all",
                                     "DoubleUpStarted", "GuessButtonsShown", "DoubleUpButtonsShown",
                                     "DoubleUpStep", "ComputerCardShown 1 1 no", "OddsChanged"}));
    EXPECT_EQ(s.DoubleGame, kRedAndBlack);
    EXPECT_EQ(s.Phase, TablePhase::Doubling);

    Queue({105}); // a heart: red is right
    JudgeGuess(t, Guess::First);
    EXPECT_TRUE(events.Saw("DoubleWon"));
    EXPECT_EQ(s.Win, 8);
    EXPECT_EQ(s.Bet, 8);
    EXPECT_EQ(s.WinStreak, 1);
    EXPECT_EQ(s.Stats.RedBlackWins, 1);
    events.Take();

    Queue({306}); // a club: red is wrong
    JudgeGuess(t, Guess::First);
    const Events lost = events.Take();
    EXPECT_NE(std::find(lost.begin(), lost.end(), "HandFinished 0"), lost.end());
    EXPECT_EQ(lost[lost.size() - 3], "DoubleLost");
    EXPECT_EQ(s.Win, 0);
    EXPECT_EQ(s.Phase, TablePhase::Betting);
    EXPECT_EQ(s.Bet, 1);
    EXPECT_EQ(s.Credit, 9);
    EXPECT_TRUE(s.ChipsEnabled);
}

TEST_F(Rules, LosingTheLastChipIsGameOverWithoutABettingRound) {
    s.Phase = TablePhase::Holding;
    s.Credit = 0;
    s.LastBet = 5;
    s.Bet = 5;
    s.PlayerResult.Category = kNoCombination;

    EnterPhase(t, TablePhase::HandOver);
    EXPECT_EQ(events.Take(), (Events{"CardsSelectable no", "HandFinished 0", "BetDigitsChanged",
                                     "PaytableChanged", "CreditDigitsChanged", "GameOver",
                                     "CreditChanged", "BetChanged", "PaytableChanged"}));
    EXPECT_EQ(s.Phase, TablePhase::Attract);
    EXPECT_EQ(s.Bet, 0);
    EXPECT_EQ(s.Credit, 0);
}

TEST_F(Rules, HeldCardsStayThroughTheDraw) {
    s.Phase = TablePhase::Betting;
    s.Bet = 1;
    s.Credit = 49;
    s.Stats.HandsPlayed = 10; // past the first hands, which come from high cards only
    Queue({102, 202, 307, 409, 111});
    DealOrDraw(t);
    ASSERT_EQ(s.Phase, TablePhase::Holding);
    // The pair found is held for the player.
    EXPECT_EQ(s.Held, (std::array<bool, 6>{false, true, true, false, false, false}));

    ToggleHold(t, 5);
    EXPECT_TRUE(s.Held[5]);
    EXPECT_TRUE(events.Saw("Sound hold"));
    ToggleHold(t, 5);
    EXPECT_FALSE(s.Held[5]);
    Queue({302, 105, 313}); // three of a kind: twos
    DealOrDraw(t);
    EXPECT_EQ(s.PlayerHand[1].Card, 102);
    EXPECT_EQ(s.PlayerHand[2].Card, 202);
    EXPECT_EQ(s.PlayerHand[3].Card, 302);
    EXPECT_EQ(s.PlayerResult.Category, kThreeOfAKind);
    // After the draw the bars show the combination found.
    EXPECT_EQ(s.Held, (std::array<bool, 6>{false, true, true, true, false, false}));
    EXPECT_EQ(s.Phase, TablePhase::HandOver);
    EXPECT_EQ(s.Win, 3);
}

} // namespace
} // namespace quintaro
