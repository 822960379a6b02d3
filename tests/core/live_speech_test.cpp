// What a screen reader is told as a game goes: the words made of the rules' facts, taken once.
#include "engine/rule_facts.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quintaro {
namespace {

class LiveSpeechTest : public testing::Test {
  protected:
    void SetUp() override {
        t.Start(3);
        ASSERT_TRUE(t.Press("ImgButNew"));
    }
    std::string Take() { return t.g().speech.Take(); }
    test::Table t;
};

TEST_F(LiveSpeechTest, AHandIsToldFromTheDealToThePayout) {
    EXPECT_EQ(Take(), "New game");
    // A player's first hands come from the high cards: the deal's lowest rank is 10.
    t.QueueCards({113, 213, 110, 211, 312}, 10);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_EQ(Take(), "Dealt: King of hearts, King of diamonds, 10 of hearts, Jack of diamonds, "
                      "Queen of clubs. Jacks or Better in hand.");
    EXPECT_EQ(Take(), "") << "told once";

    // The kings are held: three cards come.
    t.QueueCards({313, 101, 404}, 1);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_EQ(Take(),
              "Drawn: King of clubs, Ace of hearts, 4 of spades. Three of a Kind: you win " +
                  std::to_string(t.s().Win) + ".");
    ASSERT_GT(t.s().Win, 0);
    const std::string win = std::to_string(t.s().Win);
    ASSERT_TRUE(t.Press("ImgButRaddNo"));
    EXPECT_EQ(Take(), win + " to your credit.");
}

TEST_F(LiveSpeechTest, TheFactsOfDoubleUpGamesInWords) {
    using Ending = fact::ShowdownStep::Ending;
    const RowCards none{};
    const RowCards kingUp{0, 113};
    const RowCards kingsUp{0, 113, 213};
    const RowCards tenUp{0, 110};
    const std::vector<std::pair<std::vector<RuleFact>, std::string>> cases = {
        {{fact::DoubleUpStarted{kRedAndBlack, 4}}, "Red and Black: 4 at stake."},
        {{fact::DoubleUpStarted{kNoDoubleGame, 4}}, ""},
        {{fact::CardDrawn{1, 112}, fact::GuessJudged{true, true, 112, 8}},
         "Card: Queen of hearts. Right! At stake: 8."},
        {{fact::CardDrawn{2, 405}, fact::GuessJudged{true, false, 405, 0}},
         "Card: 5 of spades. Wrong: the win is lost."},
        // Heartbeat tells the cards as they turn, who leads and the computer's raise.
        {{fact::DoubleUpStarted{kHeartbeat, 2},
          fact::ShowdownStep{kingUp, tenUp, true, 3, Ending::None}, fact::PotSettled{8, 20},
          fact::ShowdownStep{kingsUp, tenUp, false, 0, Ending::None}},
         "Heartbeat: 2 at stake. You: King of hearts. Me: 10 of hearts. I lead I raise 3. "
         "The pot is now 8. You: King of diamonds. You lead"},
        // A card told at one step is not told again at the next; a new game starts afresh.
        {{fact::ShowdownStep{kingsUp, tenUp, false, 0, Ending::None}}, "You lead"},
        {{fact::DoubleUpStarted{kHeartbeat, 2},
          fact::ShowdownStep{kingUp, none, false, 0, Ending::ComputerFolded}},
         "Heartbeat: 2 at stake. You: King of hearts. I pass"},
        {{fact::HandScored{0, 0, true}, fact::HandFinished{0, 10}}, "High card: no win."},
        {{fact::HandScored{1, 0, true}}, "Pair: no win."},
        {{fact::GameOver{}}, "Game Over"},
    };
    Take();
    for (const auto &[facts, words] : cases) {
        for (const RuleFact &fact : facts)
            t.g().speech.Happened(fact);
        EXPECT_EQ(Take(), words);
    }
}

TEST_F(LiveSpeechTest, AdvisorAndTrainerAreToldWhileTheyShow) {
    t.QueueCards({113, 213, 110, 211, 312}, 10);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_EQ(Take().find("Advisor"), std::string::npos) << "the advisor is off";

    ASSERT_TRUE(t.Menu("mnuAdvisor"));
    ASSERT_TRUE(t.Menu("mnuTrainer"));
    t.QueueCards({301, 402, 404}, 1);
    ASSERT_TRUE(t.Press("ImgButGioca")); // the draw
    const std::string drawn = Take();
    EXPECT_NE(drawn.find(". Trainer: "), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find('\r'), std::string::npos) << "the plaque's lines are read as one";
    ASSERT_TRUE(t.Press("ImgButRaddNo") || t.Press("ImgButGioca"));
    Take();

    t.QueueCards({113, 213, 110, 211, 312}, 9); // the second hand: from the nines up
    ASSERT_TRUE(t.Press("ImgButGioca"));
    const std::string dealt = Take();
    EXPECT_NE(dealt.find("in hand. Advisor: HOLD 1 2, EV "), std::string::npos) << dealt;
    EXPECT_EQ(Take(), "");
}

} // namespace
} // namespace quintaro
