// The user's switches read at start-up: values that are missing, not numbers or out of range.
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

class LanguageSetting : public testing::TestWithParam<std::pair<const char *, int>> {};

TEST_P(LanguageSetting, OutsideZeroToNineteenCountsAsZero) {
    test::Table t;
    // The pack takes index 1, which makes "1" a choice that exists. Its line pairs a key with the
    // text to show, here the caption of the first paytable row.
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\n");
    t.settings.Set("lingua", GetParam().first);
    t.Start();
    EXPECT_EQ(t.g().language.index, GetParam().second);
    // The index in use is written back, so a stored "20" or "abc" has become "0" after start-up.
    EXPECT_EQ(*t.settings.Find("lingua"), std::to_string(GetParam().second));
    EXPECT_TRUE(t.C("mnuLanguage(" + std::to_string(GetParam().second) + ")").checked);
    EXPECT_EQ(t.C("LblPunteggio(1)").caption,
              GetParam().second == 1 ? "Coppia Vestita" : "Jacks or Better");
}

// The whole text must be a number: "1x" is not read as 1. "20" is the first index past the range,
// and the row of nines is too large for an integer.
INSTANTIATE_TEST_SUITE_P(Settings, LanguageSetting,
                         testing::Values(std::pair{"1", 1}, std::pair{"0", 0}, std::pair{"20", 0},
                                         std::pair{"-1", 0}, std::pair{"abc", 0}, std::pair{"", 0},
                                         std::pair{"99999999999999999999", 0}, std::pair{"1x", 0}));

TEST(Settings, IndexOfARemovedPackFallsBackToTheFirstPack) {
    test::Table t;
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\n");
    // 5 is within 0 to 19, so it passes the range check, but no pack has that index. The choice
    // then falls back to 0 and is stored that way.
    t.settings.Set("lingua", "5");
    t.Start();
    EXPECT_EQ(t.g().language.index, 0);
    EXPECT_EQ(*t.settings.Find("lingua"), "0");
    EXPECT_TRUE(t.C("mnuLanguage(0)").checked);
    EXPECT_FALSE(t.C("mnuLanguage(5)").checked);
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Jacks or Better");
}

class SwitchSetting : public testing::TestWithParam<std::pair<const char *, bool>> {};

TEST_P(SwitchSetting, OnlyCapitalSMeansOn) {
    test::Table t;
    t.settings.Set("suoni", GetParam().first);
    t.settings.Set("avvio", GetParam().first);
    // The entry exists before the start in each case, so the tick below depends on the stored
    // switch alone.
    t.desktop.WriteAutostart("/game/quintaro", "S");
    t.Start();
    // The two sound pictures must be opposites: one of them shows whichever way the switch stands.
    EXPECT_EQ(t.C("suono_on").visible, GetParam().second);
    EXPECT_EQ(t.C("suono_off").visible, !GetParam().second);
    EXPECT_EQ(t.C("avvioautom").checked, GetParam().second);
}

// The comparison is exact: a small s or a blank after the S already counts as off.
INSTANTIATE_TEST_SUITE_P(Settings, SwitchSetting,
                         testing::Values(std::pair{"S", true}, std::pair{"s", false},
                                         std::pair{"N", false}, std::pair{"", false},
                                         std::pair{"S ", false}));

TEST(Settings, MissingSwitchesTakeTheirDefaults) {
    test::Table t;
    t.Start();
    EXPECT_TRUE(t.C("suono_on").visible);
    // Start-up writes the language even when none was stored, so the entry can be read here
    // without a check for null.
    EXPECT_EQ(*t.settings.Find("lingua"), "0");
}

// The tick says whether an entry starts the game with the desktop, whatever the stored wish.
TEST(Settings, AutostartTickShowsWhetherTheEntryExists) {
    for (const bool entry : {false, true})
        for (const char *wish : {"", "S", "N"}) {
            test::Table t;
            // The first wish leaves the key out of the store altogether. Unlike a stored text
            // other than "S", a missing key leaves the tick on when the entry exists.
            if (*wish)
                t.settings.Set("avvio", wish);
            if (entry)
                t.desktop.WriteAutostart("/game/quintaro", "S");
            t.Start();
            // Of the six combinations two are on: the entry exists and the wish is missing or "S".
            // A wish of "S" without an entry does not count.
            const bool on = entry && std::string(wish) != "N";
            EXPECT_EQ(t.C("avvioautom").checked, on) << wish << entry;
            EXPECT_EQ(t.g().AutostartDisabled, !on) << wish << entry;
            // Choosing the item turns the state shown around, and the tick, the desktop entry and
            // the stored wish must all follow. With an entry and a stored "N" it starts unticked,
            // so one choice turns it on.
            ASSERT_TRUE(t.Menu("avvioautom"));
            EXPECT_EQ(t.C("avvioautom").checked, !on);
            EXPECT_EQ(t.desktop.AutostartExists(), !on);
            EXPECT_EQ(*t.settings.Find("avvio"), on ? "N" : "S");
        }
}

TEST(Settings, SoundOffPlaysNothingButTheSwitchOnClick) {
    test::Table t;
    t.settings.Set("suoni", "N");
    t.Start();
    // Clears what start-up may have queued, so the empty list below speaks for the two presses.
    t.TakeSounds();
    ASSERT_TRUE(t.Press("ImgButNew"));
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_TRUE(t.TakeSounds().empty());
    // The picture for sound off is what the player presses to turn sound on. The click is heard
    // because the switch is already on when it plays.
    ASSERT_TRUE(t.Press("suono_off"));
    EXPECT_EQ(t.TakeSounds(), std::vector<std::string>{"Sclick.wav"});
    EXPECT_EQ(*t.settings.Find("suoni"), "S");
}

} // namespace
} // namespace quintaro
