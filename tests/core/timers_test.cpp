// The table's timers: the message panel's delayed show and timed hide, the win blink and its
// two sounds, the attract mode, and the return to it after game over.
#include "presentation/messages.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quintaro {
namespace {

bool Played(const std::vector<std::string> &sounds, const std::string &file) {
    // Looks through the whole list, since other sounds may have been played around the one asked
    // for.
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

// Every test gets its own table, started from seed 21. Time is the table's virtual clock, moved
// here by t.Wait, so a test can stop one millisecond before a timer is due and check both sides of
// that moment.
class Timers : public testing::Test {
  protected:
    void SetUp() override { t.Start(21); }
    bool Shown() { return t.C("ImgMsg").visible; }
    // A new game whose first deal may hold any rank.
    void NewGameAllRanks() {
        ASSERT_TRUE(t.Press("ImgButNew"));
        // Twenty hands played puts the deal past a new game's high cards: tests that call this
        // queue their deal with minRank 1, those that deal right after the New button with 10.
        t.s().Stats.HandsPlayed = 20;
    }
    test::Table t;
};

TEST_F(Timers, LaterMessageWithoutHideTimeIsHiddenByTheEarlierTimer) {
    ShowMessage(t.g(), "first", 3000, 0);
    EXPECT_TRUE(Shown());
    t.Wait(1000);
    // This message has no hide time, so the first one's timer keeps running: at 1000 + 1999 = 2999
    // ms the panel is still up, and at 3000 it goes.
    ShowMessage(t.g(), "second", 0, 0);
    EXPECT_EQ(t.C("LblMsg").caption, "second");
    EXPECT_EQ(t.C("LblMsg_o").caption, "second");
    t.Wait(1999);
    EXPECT_TRUE(Shown());
    t.Wait(1);
    EXPECT_FALSE(Shown());
}

TEST_F(Timers, DelayedMessageShowsLateAndHidesCountedFromTheCall) {
    // The hide time of 7000 is not added to the delay of 500. The text is set at the call, the
    // panel shows at 500, is still up at 500 + 6499 = 6999 and is gone at 7000.
    ShowMessage(t.g(), "raise", 7000, 500);
    EXPECT_EQ(t.C("LblMsg").caption, "raise");
    t.Wait(499);
    EXPECT_FALSE(Shown());
    t.Wait(1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(t.C("LblMsg").visible);
    t.Wait(6499);
    EXPECT_TRUE(Shown());
    t.Wait(1);
    EXPECT_FALSE(Shown());
}

TEST_F(Timers, MessageWithoutHideTimeStaysUntilPressed) {
    ShowMessage(t.g(), "stay", 0, 0);
    t.Wait(60000);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(t.Press("LblMsg"));
    EXPECT_FALSE(Shown());
}

TEST_F(Timers, PayingDealThenPayingDrawPlayWinOneThenWinTwo) {
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.QueueCards({113, 213, 310, 411, 412}, 10); // a pair of kings, held
    ASSERT_TRUE(t.Press("ImgButGioca"));
    // Drops the deal's own sounds, so that the checks below see what the win blink plays.
    t.TakeSounds();
    // The blink ticks every 180 ms: the first tick colours the row, the second, at 360, plays the
    // sound.
    t.Wait(180);
    EXPECT_EQ(t.C("LblPunt(1)").colour, 0x0000FF); // the winning row in red
    EXPECT_TRUE(t.TakeSounds().empty());
    t.Wait(180);
    EXPECT_EQ(t.TakeSounds(), std::vector<std::string>{"Win1.wav"});
    t.Wait(1000); // no second sound before the draw
    EXPECT_TRUE(t.TakeSounds().empty());

    t.QueueCards({102, 305, 407}, 1);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_EQ(t.s().Phase, TablePhase::HandOver);
    t.TakeSounds();
    t.Wait(360);
    EXPECT_EQ(t.TakeSounds(), std::vector<std::string>{"Win2.wav"});
    t.Wait(1000);
    EXPECT_TRUE(t.TakeSounds().empty());
}

TEST_F(Timers, PayOnlyAfterTheDrawPlaysBothSoundsOneFlashApart) {
    NewGameAllRanks();
    t.QueueCards({102, 205, 309, 411, 413}, 1);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    // Two, five, nine, jack and king pay nothing, so no blink runs yet.
    EXPECT_FALSE(t.g().main.winBlink->enabled);
    // The hold button and the card itself both hold. The jack stays in place 4 and the king in
    // place 5, the queued cards fill places 1 to 3, and 111 pairs the jack.
    ASSERT_TRUE(t.Press("ImgButHold(4)"));
    ASSERT_TRUE(t.Press("ImgButCarta(5)"));
    t.QueueCards({111, 303, 307}, 1);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_EQ(t.s().PlayerHand[4].Card, 411);
    EXPECT_EQ(t.s().PlayerResult.PairValue, 11);
    t.TakeSounds();
    t.Wait(360);
    EXPECT_EQ(t.TakeSounds(), std::vector<std::string>{"Win1.wav"});
    t.Wait(360);
    EXPECT_EQ(t.TakeSounds(), std::vector<std::string>{"Win2.wav"});
}

TEST_F(Timers, BlinkKeepsColoursUnderAMessageButStillSounds) {
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.QueueCards({113, 213, 310, 411, 412}, 10);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    ShowMessage(t.g(), "covering the paytable", 0, 0);
    const int64_t normal = t.C("LblPunteggio(1)").colour;
    t.TakeSounds();
    // The tick leaves the colours alone while the panel is up but still counts, so the sound comes
    // at 360 as usual.
    t.Wait(180);
    EXPECT_EQ(t.C("LblPunteggio(1)").colour, normal);
    t.Wait(180);
    EXPECT_EQ(t.TakeSounds(), std::vector<std::string>{"Win1.wav"});
}

TEST_F(Timers, AttractTickTakesFourNumbersForPilesAndColours) {
    ASSERT_EQ(t.s().Phase, TablePhase::Attract);
    ASSERT_TRUE(t.g().main.attractStep->enabled);
    // Credit ones 4; row 1 colours palette 1 and 15; bet ones 6.
    t.Queue({0.35, 0.0, 0.99, 0.55});
    t.Wait(10);
    int credit = 0;
    int bet = 0;
    for (int i = 0; i < 10; ++i) {
        credit += t.C("ImgButfiche1(" + std::to_string(i) + ")").visible ? 1 : 0;
        bet += t.C("ImgButfiche1(" + std::to_string(i + 10) + ")").visible ? 1 : 0;
    }
    EXPECT_EQ(credit, 4);
    EXPECT_EQ(bet, 6);
    EXPECT_EQ(t.C("LblPunteggio(1)").colour, 0x800000);
    EXPECT_EQ(t.C("LblPunt(1)").colour, 0xFFFFFF);
}

// A hand lost with nothing left to stake: hold all five and draw.
void LoseLastChip(test::Table &t) {
    // Empties the credit while the stake stays on the table, so losing this hand leaves nothing to
    // bet.
    t.s().Credit = 0;
    t.QueueCards({102, 205, 309, 411, 413}, 1);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    // With five cards held the draw takes no card, which leaves the queued 0.7 for the losing
    // sound.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(t.Press("ImgButHold(" + std::to_string(i) + ")"));
    t.Queue({0.7}); // the losing sound
    ASSERT_TRUE(t.Press("ImgButGioca"));
}

TEST_F(Timers, GameOverReturnsToTheAttractModeAfterTwoAndAHalfSeconds) {
    NewGameAllRanks();
    t.TakeSounds();
    LoseLastChip(t);
    EXPECT_EQ(t.s().Phase, TablePhase::Attract);
    EXPECT_EQ(t.s().Bet, 0);
    EXPECT_EQ(t.C("LblMsg").caption, "Game Over");
    EXPECT_TRUE(Played(t.TakeSounds(), "Shutdown.wav"));
    EXPECT_TRUE(t.C("ImgButNew").visible);
    EXPECT_FALSE(t.g().main.attractStep->enabled);
    // The phase is Attract at once, but the stepping waits: still off at 2499 ms, on at 2500.
    t.Wait(2499);
    EXPECT_FALSE(t.g().main.attractStep->enabled);
    t.Wait(1);
    EXPECT_TRUE(t.g().main.attractStep->enabled);
    EXPECT_FALSE(t.g().main.music->enabled);
    EXPECT_TRUE(Played(t.TakeSounds(), "Music.wav"));
    EXPECT_EQ(t.s().Credit, 0);
}

TEST_F(Timers, NewGameWithinTheWaitStopsTheReturnToTheAttractMode) {
    NewGameAllRanks();
    LoseLastChip(t);
    t.Wait(1000);
    ASSERT_TRUE(t.Press("ImgButNew"));
    // Takes the clock to 4000 ms after the loss, well past the 2500 at which the attract mode
    // would have returned.
    t.Wait(3000);
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
    EXPECT_FALSE(t.g().main.attractStep->enabled);
    EXPECT_EQ(t.s().Credit, 49);
}

} // namespace
} // namespace quintaro
