// The saved game: the scrambled form, save and load, and stored values that do not convert.
#include "storage/saved_game.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace quintaro {
namespace {

TEST(StoredValue, EncodeThenDecodeGivesDigitStringsBack) {
    // The fixed seed gives the same digits in each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (std::size_t length = 0; length <= 20; ++length) {
        for (int round = 0; round < 20; ++round) {
            std::string digits;
            for (std::size_t i = 0; i < length; ++i)
                digits += static_cast<char>('0' + random() % 10);
            const std::string stored = EncodeStoredValue(digits);
            EXPECT_EQ(stored.size(), digits.size());
            // A text of length zero has to encode to itself because the size is kept, so only
            // longer ones can be asked to differ.
            if (!digits.empty()) {
                EXPECT_NE(stored, digits);
            }
            EXPECT_EQ(DecodeStoredValue(stored), digits);
        }
    }
}

TEST(StoredValue, StaysWithinThePrintableRing) {
    // Bytes of 250 lie outside ASCII, unlike the digits used above, and must survive the round
    // trip as well.
    const std::string high(20, static_cast<char>(250));
    const std::string stored = EncodeStoredValue(high);
    for (const char c : stored)
        EXPECT_GE(static_cast<unsigned char>(c), 32);
    EXPECT_EQ(DecodeStoredValue(stored), high);
}

class SavedGame : public testing::Test {
  protected:
    // Stores a text in the same scrambled form the game reads, so a test that uses it checks how
    // the plain value is judged, not the decoding.
    void Store(const char *key, const std::string &plain) {
        t.settings.Set(key, EncodeStoredValue(plain));
    }
    // Values have to be stored before this is called. A failed assertion in here leaves only the
    // helper, and the test body goes on.
    void StartAndLoad() {
        t.Start(9);
        ASSERT_TRUE(t.Press("ImgButLoad"));
    }
    test::Table t;
};

TEST_F(SavedGame, SaveThenLoadInANewRun) {
    t.Start(9);
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.s().Credit = 234;
    // In order: hands played, hands won, the wins of Up or Down, Red or Black and Heartbeat, the
    // biggest win and the best category.
    t.s().Stats = {10, 3, 1, 2, 0, 400, 5};
    ASSERT_TRUE(t.Press("ImgButSave"));
    // No answer was queued for the box, and the save goes ahead, so an unanswered box counts as
    // accepted.
    ASSERT_EQ(t.boxes.shown.size(), 1U);
    EXPECT_EQ(t.boxes.shown[0].text, "Save the game?");
    EXPECT_EQ(t.C("LblMsg").caption, "Saved");
    ASSERT_NE(t.settings.Find("P1"), nullptr);
    EXPECT_NE(*t.settings.Find("P1"), "234"); // never stored as plain text

    test::Table next;
    // Hands the stored values to a second table before it starts, which stands for closing the
    // game and running it again.
    next.settings = t.settings;
    next.Start(10);
    ASSERT_TRUE(next.Press("ImgButLoad"));
    // Credit and stake are saved as one sum, 234 + 1 = 235. The load stakes one chip of it, which
    // leaves 234 and a bet of 1.
    EXPECT_EQ(next.s().Credit, 234); // the chip staked when the game was saved came back too
    EXPECT_EQ(next.s().Bet, 1);
    const Statistics &st = next.s().Stats;
    EXPECT_EQ(st.HandsPlayed, 10);
    EXPECT_EQ(st.HandsWon, 3);
    EXPECT_EQ(st.UpDownWins, 1);
    EXPECT_EQ(st.RedBlackWins, 2);
    EXPECT_EQ(st.HeartbeatWins, 0);
    EXPECT_EQ(st.BiggestWin, 400);
    EXPECT_EQ(st.BestCategory, 5);
    EXPECT_EQ(next.s().Phase, TablePhase::Betting);
}

TEST_F(SavedGame, NothingIsWrittenWithoutChipsOrWhenCancelled) {
    t.Start(9);
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.s().Credit = 0; // a game over: nothing on the bet either
    t.s().Bet = 0;
    // With no chips at all the question is not even asked, so the result of the press is not
    // asserted, only that no box appeared.
    t.Press("ImgButSave");
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(t.settings.Find("P1"), nullptr);

    t.s().Credit = 12;
    t.boxes.answers.push_back(BoxAnswer::Cancel);
    t.Press("ImgButSave");
    // The box of this second press is the only one so far. Cancelling it must leave the store
    // without an entry.
    EXPECT_EQ(t.boxes.shown.size(), 1U);
    EXPECT_EQ(t.settings.Find("P1"), nullptr);
}

TEST_F(SavedGame, TheBetAndAPendingWinAreSavedWithTheCredit) {
    t.Start(9);
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.s().Credit = 29;
    t.s().Bet = 21;
    ASSERT_TRUE(t.Press("ImgButSave"));
    // 29 + 21 = 50: the chips on the bet belong to the player as much as the credit does.
    EXPECT_EQ(DecodeStoredValue(*t.settings.Find("P1")), "50");

    // A win waiting to be collected or doubled shows on the bet; a holding past the ceiling
    // is saved at the ceiling, which a load accepts.
    t.s().Credit = 0;
    t.s().Bet = 400;
    ASSERT_TRUE(t.Press("ImgButSave"));
    EXPECT_EQ(DecodeStoredValue(*t.settings.Find("P1")), "400");
    // The bet is still 400, so the sum is 10000390 and is cut to 9999999. Saved uncut, it would be
    // refused by the load.
    t.s().Credit = 9999990;
    ASSERT_TRUE(t.Press("ImgButSave"));
    EXPECT_EQ(DecodeStoredValue(*t.settings.Find("P1")), "9999999");
}

TEST_F(SavedGame, NothingSavedStartsANewGameAndSaysSo) {
    // With nothing stored, the load button gives the 50 chips of a new game, 49 in credit and 1
    // staked.
    StartAndLoad();
    EXPECT_EQ(t.s().Credit, 49);
    EXPECT_EQ(t.s().Bet, 1);
    const Statistics &st = t.s().Stats;
    EXPECT_EQ(std::vector<double>({st.HandsPlayed, st.HandsWon, st.UpDownWins, st.RedBlackWins,
                                   st.HeartbeatWins, st.BiggestWin}),
              std::vector<double>(6, 0));
    EXPECT_EQ(st.BestCategory, 0);
    EXPECT_EQ(t.C("LblMsg").caption, "Nothing saved");
}

TEST_F(SavedGame, ValuesThatDoNotConvertKeepTheNewGameValues) {
    // Set without encoding, so this is not a value in the stored form. The escape ends before the
    // g, which is no hexadecimal digit.
    t.settings.Set("P1", "\x01garbage");
    Store("S1", "12x");
    Store("S2", "-5");
    Store("S3", "");
    Store("S4", "1e400");
    // Each key is judged by itself: this good value is taken over although its neighbours and the
    // credit are refused.
    Store("S5", "7");
    Store("S6", "nan");
    Store("S7", "99999");
    StartAndLoad();
    EXPECT_EQ(t.s().Credit, 49);
    const Statistics &st = t.s().Stats;
    EXPECT_EQ(st.HandsPlayed, 0);
    EXPECT_EQ(st.HandsWon, 0);
    EXPECT_EQ(st.UpDownWins, 0);
    EXPECT_EQ(st.RedBlackWins, 0);
    EXPECT_EQ(st.HeartbeatWins, 7);
    EXPECT_EQ(st.BiggestWin, 0);
    EXPECT_EQ(st.BestCategory, 0);
    // The message follows the credit alone. Heartbeat wins were loaded, yet it says that nothing
    // was saved; in the next test a good credit with a bad statistic gives "Loading".
    EXPECT_EQ(t.C("LblMsg").caption, "Nothing saved");
}

// Values the game never writes: fractions, counts past exact doubles, a win past 32 bits, a
// best hand past the straight flush, texts too long for the scrambled form to stay ASCII.
TEST_F(SavedGame, ValuesTheGameCannotWriteKeepTheNewGameValues) {
    // Each case spoils one statistic beside a good credit of 100, which must load as 99 and a
    // stake of 1. The limits are crossed closely: 2147483648 is one past the largest signed 32-bit
    // number, and 9 is one past the best category.
    const struct {
        const char *key;
        std::string stored;
    } cases[] = {
        {"S1", "9.5"},
        {"S1", "9.99"},
        {"S2", "9007199254740994"},
        {"S3", std::string(61, '1')},
        {"S4", "000000000000000000001"},
        {"S6", "2147483648"},
        {"S7", "9"},
        {"S7", "8.5"},
    };
    for (const auto &c : cases) {
        // A fresh table for each case, so that a value stored by one cannot reach the next.
        test::Table table;
        table.settings.Set("P1", EncodeStoredValue("100"));
        table.settings.Set(c.key, EncodeStoredValue(c.stored));
        table.Start(9);
        ASSERT_TRUE(table.Press("ImgButLoad"));
        EXPECT_EQ(table.s().Credit, 99);
        const Statistics &st = table.s().Stats;
        EXPECT_EQ(std::vector<double>({st.HandsPlayed, st.HandsWon, st.UpDownWins, st.RedBlackWins,
                                       st.BiggestWin, static_cast<double>(st.BestCategory)}),
                  std::vector<double>(6, 0))
            << c.key << "=" << c.stored;
        EXPECT_EQ(table.C("LblMsg").caption, "Loading");
    }
    // The largest values the game can reach still load.
    Store("P1", "100");
    // This is 2 to the power of 53; up to here a double holds each whole number exactly. The
    // refused count above is larger by 2.
    Store("S1", "9007199254740992");
    Store("S6", "2147483647");
    Store("S7", "8");
    StartAndLoad();
    EXPECT_EQ(t.s().Stats.HandsPlayed, 9007199254740992.0);
    EXPECT_EQ(t.s().Stats.BiggestWin, 2147483647.0);
    EXPECT_EQ(t.s().Stats.BestCategory, 8);
}

TEST_F(SavedGame, CreditOutsideTheTableLimitsDoesNotConvert) {
    // Zero and 10000000 lie just outside the accepted range of 1 to 9999999. A refused credit
    // gives the 49 of a new game, not the nearest limit.
    for (const char *credit : {"0", "-3", "10000000", "12.5"}) {
        test::Table table;
        table.settings.Set("P1", EncodeStoredValue(credit));
        table.Start(9);
        ASSERT_TRUE(table.Press("ImgButLoad"));
        EXPECT_EQ(table.s().Credit, 49) << credit;
    }
    Store("P1", "9999999");
    StartAndLoad();
    // The ceiling itself is accepted, and one chip of it is staked.
    EXPECT_EQ(t.s().Credit, 9999998);
}

} // namespace
} // namespace quintaro
