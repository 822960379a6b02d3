// The saved game: the scrambled form, save and load, and stored values that do not convert.
#include "table_fixture.h"
#include "ui/saved_game.h"

#include <gtest/gtest.h>

#include <random>

namespace quintaro {
namespace {

TEST(StoredValue, EncodeThenDecodeGivesDigitStringsBack) {
    std::mt19937 random(11);
    for (std::size_t length = 0; length <= 20; ++length) {
        for (int round = 0; round < 20; ++round) {
            std::string digits;
            for (std::size_t i = 0; i < length; ++i)
                digits += static_cast<char>('0' + random() % 10);
            const std::string stored = EncodeStoredValue(digits);
            EXPECT_EQ(stored.size(), digits.size());
            if (!digits.empty()) {
                EXPECT_NE(stored, digits);
            }
            EXPECT_EQ(DecodeStoredValue(stored), digits);
        }
    }
}

TEST(StoredValue, StaysWithinThePrintableRing) {
    const std::string high(20, static_cast<char>(250));
    const std::string stored = EncodeStoredValue(high);
    for (const char c : stored)
        EXPECT_GE(static_cast<unsigned char>(c), 32);
    EXPECT_EQ(DecodeStoredValue(stored), high);
}

class SavedGame : public testing::Test {
  protected:
    void Store(const char *key, const std::string &plain) {
        t.settings.Set(key, EncodeStoredValue(plain));
    }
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
    t.s().Stats = {10, 3, 1, 2, 0, 400, 5};
    ASSERT_TRUE(t.Press("ImgButSave"));
    ASSERT_EQ(t.boxes.shown.size(), 1U);
    EXPECT_EQ(t.boxes.shown[0].text, "Save the game?");
    EXPECT_EQ(t.C("LblMsg").caption, "Saved");
    ASSERT_NE(t.settings.Find("P1"), nullptr);
    EXPECT_NE(*t.settings.Find("P1"), "234"); // never stored as plain text

    test::Table next;
    next.settings = t.settings;
    next.Start(10);
    ASSERT_TRUE(next.Press("ImgButLoad"));
    EXPECT_EQ(next.s().Credit, 233);
    EXPECT_EQ(next.s().Bet, 1);
    const Statistics &st = next.s().Stats;
    EXPECT_EQ(st.HandsPlayed, 10);
    EXPECT_EQ(st.HandsWon, 3);
    EXPECT_EQ(st.UpDownWins, 1);
    EXPECT_EQ(st.RedBlackWins, 2);
    EXPECT_EQ(st.HeartbeatWins, 0);
    EXPECT_EQ(st.BiggestWin, 400);
    EXPECT_EQ(st.BestCategory, 5);
    EXPECT_EQ(next.s().Phase, "Puntata");
}

TEST_F(SavedGame, NothingIsWrittenWithoutCreditOrWhenCancelled) {
    t.Start(9);
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.s().Credit = 0;
    t.Press("ImgButSave");
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(t.settings.Find("P1"), nullptr);

    t.s().Credit = 12;
    t.boxes.answers.push_back(BoxAnswer::Cancel);
    t.Press("ImgButSave");
    EXPECT_EQ(t.boxes.shown.size(), 1U);
    EXPECT_EQ(t.settings.Find("P1"), nullptr);
}

TEST_F(SavedGame, NothingSavedLoadsFiftyOfEach) {
    StartAndLoad();
    EXPECT_EQ(t.s().Credit, 49);
    EXPECT_EQ(t.s().Bet, 1);
    EXPECT_EQ(t.s().Stats.HandsPlayed, 50);
    EXPECT_EQ(t.s().Stats.BestCategory, 50);
}

TEST_F(SavedGame, ValuesThatDoNotConvertKeepTheNewGameValues) {
    t.settings.Set("P1", "\x01garbage");
    Store("S1", "12x");
    Store("S2", "-5");
    Store("S3", "");
    Store("S4", "1e400");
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
}

TEST_F(SavedGame, CreditOutsideTheTableLimitsDoesNotConvert) {
    for (const char *credit : {"0", "-3", "10000000"}) {
        test::Table table;
        table.settings.Set("P1", EncodeStoredValue(credit));
        table.Start(9);
        ASSERT_TRUE(table.Press("ImgButLoad"));
        EXPECT_EQ(table.s().Credit, 49) << credit;
    }
    Store("P1", "9999999");
    StartAndLoad();
    EXPECT_EQ(t.s().Credit, 9999998);
}

} // namespace
} // namespace quintaro
