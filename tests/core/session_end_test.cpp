// The desktop ending the session: nothing is asked, a game with chips on the table is kept
// beside the player's saved game and offered once at the next start.
#include "storage/saved_game.h"
#include "table_fixture.h"
#include "ui/leaving.h"
#include "ui/session_end.h"
#include "ui/table_handlers.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

class SessionEnd : public testing::Test {
  protected:
    // A game of credit chips with bet on the table, and a saved game of 77 chips before it.
    void PlayOnAfterASave(double credit, double bet) {
        t.settings.Set("P1", EncodeStoredValue("77"));
        t.Start(9);
        ASSERT_TRUE(t.Press("ImgButNew"));
        t.s().Credit = credit;
        t.s().Bet = bet;
        t.s().Stats = {10, 3, 1, 2, 0, 400, 5};
    }
    std::string Stored(const char *key) {
        const std::string *value = t.settings.Find(key);
        return value ? DecodeStoredValue(*value) : "<none>";
    }
    test::Table t;
};

TEST_F(SessionEnd, TheGameIsKeptWithoutAQuestionAndContinuedAtTheNextStart) {
    PlayOnAfterASave(120, 5);
    EndWithTheSession(t.g());
    EXPECT_TRUE(t.boxes.shown.empty()) << "asked while the desktop ends";
    EXPECT_TRUE(t.g().exited);
    EXPECT_EQ(Stored("KP1"), "125");
    EXPECT_EQ(Stored("P1"), "77") << "the player's saved game was overwritten";

    test::Table next;
    next.settings = t.settings;
    next.boxes.answers = {BoxAnswer::Ok};
    next.Start(10);
    ASSERT_EQ(next.boxes.shown.size(), 1U);
    EXPECT_NE(next.boxes.shown[0].text.find("125 chips"), std::string::npos)
        << next.boxes.shown[0].text;
    EXPECT_EQ(next.s().Credit, 124);
    EXPECT_EQ(next.s().Bet, 1);
    EXPECT_EQ(next.s().Stats.BiggestWin, 400);
    EXPECT_EQ(next.s().Stats.BestCategory, 5);
    EXPECT_EQ(next.s().Phase, TablePhase::Betting);
    EXPECT_FALSE(HasSavedGame(next.g(), SaveSlot::kKeptAtSessionEnd)) << "offered only once";
    EXPECT_EQ(DecodeStoredValue(*next.settings.Find("P1")), "77");
    // The player's own load still takes the player's own game.
    next.boxes.answers = {BoxAnswer::Ok};
    ASSERT_TRUE(next.Menu("mnuLoad"));
    EXPECT_EQ(next.s().Credit, 76);
}

TEST_F(SessionEnd, ACancelledOfferLetsTheKeptGameGoAndKeepsTheSavedOne) {
    PlayOnAfterASave(30, 0);
    EndWithTheSession(t.g());
    test::Table next;
    next.settings = t.settings;
    next.boxes.answers = {BoxAnswer::Cancel};
    next.Start(10);
    ASSERT_EQ(next.boxes.shown.size(), 1U);
    EXPECT_EQ(next.s().Phase, TablePhase::Attract);
    EXPECT_FALSE(HasSavedGame(next.g(), SaveSlot::kKeptAtSessionEnd));
    OnTray(next.g(), TrayEvent::LeftPress);
    EXPECT_EQ(next.boxes.shown.size(), 1U) << "offered again";
    EXPECT_EQ(DecodeStoredValue(*next.settings.Find("P1")), "77");
}

// Nothing at stake, or all of it in the player's saved game: nothing to keep or offer.
TEST_F(SessionEnd, NothingIsKeptThatTheSavedGameHoldsOrWithoutChips) {
    t.Start(9);
    EndWithTheSession(t.g());
    EXPECT_EQ(t.settings.Find("KP1"), nullptr);

    test::Table saved;
    saved.Start(9);
    ASSERT_TRUE(saved.Press("ImgButNew"));
    saved.boxes.answers = {BoxAnswer::Ok};
    ASSERT_TRUE(saved.Press("ImgButSave"));
    EndWithTheSession(saved.g());
    EXPECT_EQ(saved.settings.Find("KP1"), nullptr);
    EXPECT_EQ(saved.boxes.shown.size(), 1U) << "only the save asked";
}

// Started in the tray (as at login), the offer waits until the table comes out of it.
TEST_F(SessionEnd, StartedInTheTrayTheOfferWaitsForTheTable) {
    PlayOnAfterASave(60, 1);
    EndWithTheSession(t.g());
    test::Table next;
    next.settings = t.settings;
    next.Start(10, "S");
    EXPECT_TRUE(next.boxes.shown.empty());
    next.boxes.answers = {BoxAnswer::Ok};
    OnTray(next.g(), TrayEvent::LeftPress);
    ASSERT_EQ(next.boxes.shown.size(), 1U);
    EXPECT_EQ(next.s().Credit, 60);
}

// The session manager asks to keep the data before a logout that may still be called off: the
// game is kept at once, and a leave after that asks nothing and keeps the table as it stands.
TEST_F(SessionEnd, AfterTheRequestToKeepDataLeavingKeepsTheLatestTable) {
    PlayOnAfterASave(40, 2);
    KeepGameAtSessionEnd(t.g());
    EXPECT_EQ(Stored("KP1"), "42");
    EXPECT_FALSE(t.g().exited);
    t.s().Credit = 90;
    LeaveThroughExit(t.g());
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_TRUE(t.g().exited);
    EXPECT_EQ(Stored("KP1"), "92");
    EXPECT_EQ(Stored("P1"), "77");
}

} // namespace
} // namespace quintaro
