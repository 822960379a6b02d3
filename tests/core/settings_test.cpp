// The user's switches read at start-up: values that are missing, not numbers or out of range.
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

struct StoredLanguage {
    const char *stored;
    int index;
};

class LanguageSetting : public testing::TestWithParam<StoredLanguage> {};

// The pack is stored by name; the place in the menu that earlier versions stored is still read
// and stored again by name; anything else is the desktop's language, here the first pack.
TEST_P(LanguageSetting, ReadByNameOrByAnEarlierPlaceAndStoredByName) {
    test::Table t;
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\n");
    t.settings.Set("lingua", GetParam().stored);
    t.Start();
    const bool italian = GetParam().index == 1;
    EXPECT_EQ(t.g().language.index, GetParam().index);
    EXPECT_EQ(*t.settings.Find("lingua"), italian ? "Italiano" : "English");
    EXPECT_TRUE(t.C("mnuLanguage(" + std::to_string(GetParam().index) + ")").checked);
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, italian ? "Coppia Vestita" : "Jacks or Better");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LanguageSetting,
    testing::Values(StoredLanguage{"Italiano", 1}, StoredLanguage{"ITALIANO", 1},
                    StoredLanguage{"English", 0}, StoredLanguage{"Deutsch", 0},
                    StoredLanguage{"1", 1}, StoredLanguage{"0", 0}, StoredLanguage{"5", 0},
                    StoredLanguage{"20", 0}, StoredLanguage{"-1", 0}, StoredLanguage{"", 0},
                    StoredLanguage{"99999999999999999999", 0}, StoredLanguage{"1x", 0}));

// A pack added beside the others moves them in the menu; the player keeps the chosen one.
TEST(Settings, AnAddedPackLeavesTheChosenLanguage) {
    test::Table t;
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\n");
    t.AddPack("Deutsch", "Jacks;Buben\r\n");
    t.settings.Set("lingua", "Italiano");
    t.Start();
    EXPECT_EQ(t.C("mnuLanguage(2)").caption, "Italiano");
    EXPECT_TRUE(t.C("mnuLanguage(2)").checked);
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Coppia Vestita");
}

// A stored name that is also a number names the pack, not a place in the menu.
TEST(Settings, APackNamedByANumberIsFoundByName) {
    test::Table t;
    t.AddPack("1", "Jacks;One\r\n");
    t.AddPack("Zulu", "Jacks;Amajakhi\r\n");
    t.settings.Set("lingua", "1");
    t.Start();
    EXPECT_EQ(t.C("mnuLanguage(0)").caption, "1");
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "One");
    EXPECT_EQ(*t.settings.Find("lingua"), "1");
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
    EXPECT_EQ(*t.settings.Find("lingua"), "English");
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
