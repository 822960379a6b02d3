// The rules driven alone: a state, a random source and listeners that keep what the rules
// report; no table window, no form model.
#include "card_uniforms.h"
#include "engine/double_up.h"
#include "engine/heartbeat.h"
#include "engine/moves.h"
#include "engine/phases.h"
#include "hand_builder.h"
#include "recording_events.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using Facts = std::vector<RuleFact>;
using Ending = fact::ShowdownStep::Ending;

class Rules : public testing::Test {
  protected:
    void Queue(std::initializer_list<int> cards, int minRank = 1) {
        random.Queue(test::UniformsFor(cards, minRank));
    }
    TableState s;
    RandomSource random{7};
    test::RecordingEvents events;
    test::RecordingFacts facts;
    Table t{s, random, events, facts};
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
    EXPECT_EQ(facts.Take(),
              (Facts{fact::ShowdownStep{
                  {0, 113, 0, 0, 0, 0}, {0, 110, 210, 0, 0, 0}, true, 25, Ending::None}}));
    EXPECT_TRUE(s.ComputerAhead);
    EXPECT_EQ(s.RaiseAmount, 25);
    EXPECT_EQ(s.Bet, 65);
    EXPECT_EQ(s.RaiseLimit, 65);
    EXPECT_FALSE(s.ChipsEnabled);

    HeartbeatStep(t); // the player calls; the next king turns, and the player leads
    EXPECT_EQ(facts.Take(),
              (Facts{fact::PotSettled{90, 0},
                     fact::ShowdownStep{
                         {0, 113, 213, 0, 0, 0}, {0, 110, 210, 0, 0, 0}, false, 0, Ending::None}}));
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
    s.Held = {false, true, true, false, false, false}; // the poker hand's holds
    Queue({412});                                      // the first card of the row

    StartDoubleUp(t);
    // The poker hand is over: its holds end as the win goes into play.
    EXPECT_EQ(facts.Take(), (Facts{fact::HoldsChanged{}, fact::DoubleUpStarted{kRedAndBlack, 4},
                                   fact::CardDrawn{1, 412}}));
    EXPECT_EQ(s.DoubleGame, kRedAndBlack);
    EXPECT_EQ(s.Phase, TablePhase::Doubling);

    Queue({105}); // a heart: red is right
    JudgeGuess(t, Guess::First);
    EXPECT_EQ(facts.Take(),
              (Facts{fact::CardDrawn{2, 105}, fact::GuessJudged{true, true, 105, 8}}));
    EXPECT_EQ(s.Win, 8);
    EXPECT_EQ(s.Bet, 8);
    EXPECT_EQ(s.WinStreak, 1);
    EXPECT_EQ(s.Stats.RedBlackWins, 1);

    Queue({306}); // a club: red is wrong
    JudgeGuess(t, Guess::First);
    EXPECT_EQ(facts.Take(), (Facts{fact::CardDrawn{3, 306}, fact::GuessJudged{true, false, 306, 0},
                                   fact::HandFinished{0, 10}}));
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
    s.Held[2] = true;

    EnterPhase(t, TablePhase::HandOver);
    // The hand has ended: its holds clear as a betting round would clear them.
    EXPECT_EQ(facts.Take(),
              (Facts{fact::HandFinished{0, 0}, fact::GameOver{}, fact::HoldsChanged{}}));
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
    const std::array<bool, 6> pair{false, true, true, false, false, false};
    EXPECT_EQ(s.Held, pair);
    // Twos do not pay.
    EXPECT_EQ(
        facts.Take(),
        (Facts{fact::Drawing{true, {}}, fact::CardsDealt{Row::Player, {0, 102, 202, 307, 409, 111}},
               fact::HandScored{kPair, 0, false}, fact::HoldsChanged{pair, false}}));

    ToggleHold(t, 5);
    EXPECT_TRUE(s.Held[5]);
    EXPECT_EQ(facts.Take(),
              (Facts{fact::HoldsChanged{{false, true, true, false, false, true}, true}}));
    ToggleHold(t, 5);
    EXPECT_FALSE(s.Held[5]);
    facts.Take();
    Queue({302, 105, 313}); // three of a kind: twos
    DealOrDraw(t);
    EXPECT_EQ(s.PlayerHand[1].Card, 102);
    EXPECT_EQ(s.PlayerHand[2].Card, 202);
    EXPECT_EQ(s.PlayerHand[3].Card, 302);
    // After the draw the holds stay the player's; the score tells the combination found.
    EXPECT_EQ(s.Held, pair);
    const std::array<bool, 6> three{false, true, true, true, false, false};
    EXPECT_EQ(facts.Take(), (Facts{fact::Drawing{false, pair},
                                   fact::CardsDealt{Row::Player, {0, 0, 0, 302, 105, 313}},
                                   fact::HandScored{kThreeOfAKind, 3, true, three}}));
    EXPECT_EQ(s.Phase, TablePhase::HandOver);
    EXPECT_EQ(s.Win, 3);
}

// A game the player turns off is passed over by the rotation; a number that is no game
// changes nothing.
TEST_F(Rules, TheRotationPassesOverAGameTurnedOff) {
    ToggleDoubleGame(s, kHeartbeat);
    const TableState before = s;
    for (const int notAGame : {int{kNoDoubleGame}, 4, -1})
        ToggleDoubleGame(s, notAGame);
    EXPECT_EQ(s, before);
    EXPECT_EQ(s.GamesAllowed, (std::array<bool, 4>{false, true, true, false}));

    s.Phase = TablePhase::HandOver;
    s.Win = s.Bet = 2;
    StartDoubleUp(t); // the rotation's first turn is Heartbeat's
    EXPECT_EQ(facts.Last<fact::DoubleUpStarted>(), (fact::DoubleUpStarted{kRedAndBlack, 2}));

    ToggleDoubleGame(s, kHeartbeat);
    EXPECT_TRUE(s.GamesAllowed[kHeartbeat]);
}

// The load takes the holding it carries; a new game, fifty chips and no statistics, whatever
// the game before held.
TEST_F(Rules, ALoadStartsFromTheHoldingItCarries) {
    s.Phase = TablePhase::Betting;
    s.Credit = 7;
    s.Stats.HandsPlayed = 3;
    SavedHolding saved;
    saved.Credit = 1234;
    saved.Stats.HandsPlayed = 80;
    saved.Stats.BestCategory = kThreeOfAKind;

    ASSERT_TRUE(Play(t, Move::Load(saved)));
    EXPECT_EQ(s.Credit, 1233); // one chip is on the bet
    EXPECT_EQ(s.Bet, 1);
    EXPECT_EQ(s.Stats, saved.Stats);
    EXPECT_TRUE(s.LoadRequested);
    EXPECT_EQ(s.Phase, TablePhase::Betting);
    EXPECT_EQ(facts.Last<fact::GameStarted>(), (fact::GameStarted{true, saved}));

    facts.Take();
    ASSERT_TRUE(Play(t, Move{MoveKind::NewGame}));
    EXPECT_EQ(s.Credit, 49);
    EXPECT_EQ(s.Stats, Statistics{});
    EXPECT_FALSE(s.LoadRequested);
    EXPECT_EQ(facts.Last<fact::GameStarted>(), (fact::GameStarted{false, SavedHolding{}}));
}

} // namespace
} // namespace quintaro
