// Every text of both language packs measured, by the translators' checker, with the real fonts
// against the place it is shown in on the running table; and the checker itself, which must
// find a text too long for its box, a word left alone on a showdown's line and words squeezed
// on a button.
#include "coach/ranked_holds_window.h"
#include "language/language_pack.h"
#include "pack_fit.h"
#include "pack_keys.h"
#include "shell_fixture.h"

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

namespace quintaro::shell {
namespace {

std::vector<LanguageEntry> Pack(const std::string &name) {
    std::ifstream file(std::string(QUINTARO_GAME_DIR) + "/Language/" + name + ".res",
                       std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return ParseLanguagePack(content.str());
}

class TextsFit : public ShellTest, public testing::WithParamInterface<const char *> {
  protected:
    // The About window with the return, the statistics window and the ranked holds of a dealt
    // hand hold boxes too.
    void OpenEveryBox() {
        StartNewGame();
        Click(TableControl("ImgButGioca"));
        packcheck::OpenWindowsWithTexts(*game);
    }
};

TEST_P(TextsFit, EveryTextOfThePackFitsItsPlace) {
    OpenEveryBox();
    const auto pack = Pack(GetParam());
    ASSERT_FALSE(pack.empty());
    const auto misfits = packcheck::TextsThatDoNotFit(*game, pack, Pack("English"));
    EXPECT_TRUE(misfits.empty()) << testing::PrintToString(misfits);
    const auto nowhere = packcheck::KeysPlacedNowhere(pack);
    EXPECT_TRUE(nowhere.empty()) << "shown in no place the check knows: "
                                 << testing::PrintToString(nowhere);
}

INSTANTIATE_TEST_SUITE_P(Packs, TextsFit, testing::Values("English", "Italiano"));

class PackChecker : public ShellTest {};

TEST_F(PackChecker, FindsTextsTooLongWordsAloneAndSqueezedButtons) {
    StartNewGame();
    packcheck::OpenWindowsWithTexts(*game);
    const auto english = Pack("English");
    // One long word at the end of a showdown's line wraps alone onto a line of its own.
    const auto misfits = packcheck::TextsThatDoNotFit(
        *game,
        ParseLanguagePack("FeltB;A bet far too long for the felt's small word\n"
                          "youNc;You have no credit, Unbelievablyunbelievably\n"
                          "BtNew;A new game of fifty chips\n"),
        english);
    const auto found = [&](const std::string &key) {
        return std::any_of(misfits.begin(), misfits.end(), [&](const std::string &m) {
            return m.starts_with(key + ":") || m.find(" " + key) != std::string::npos;
        });
    };
    EXPECT_TRUE(found("FELTB")) << testing::PrintToString(misfits);
    EXPECT_TRUE(found("YOUNC")) << testing::PrintToString(misfits);
    EXPECT_TRUE(found("BTNEW")) << testing::PrintToString(misfits);
    // The keys the small pack lacks are measured with their English texts, which fit.
    EXPECT_EQ(misfits.size(), 3u) << testing::PrintToString(misfits);
    EXPECT_EQ(packcheck::KeysPlacedNowhere(ParseLanguagePack("Nokey;Placed nowhere\n")),
              std::vector<std::string>{"NOKEY"});
}

TEST(PackKeys, ListsMissingUnknownAndUnusedKeys) {
    const auto english = ParseLanguagePack("Jacks;Jacks or Better\nstat1;Hands played\n"
                                           "stat2;Hands won\nOld;Not looked up any more\n");
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    std::ofstream(sources.filePath("table.cpp").toStdString())
        << "GetText(g, \"Jacks\");\nGetText(g, \"stat\" + std::to_string(i));\n";
    std::ofstream(sources.filePath("notes.txt").toStdString()) << "\"Old\"\n";
    const auto inUse = packcheck::KeysNamedInSources({sources.path().toStdString()}, english);
    EXPECT_EQ(inUse, (std::set<std::string>{"JACKS", "STAT1", "STAT2"}));

    const auto found = packcheck::CheckKeys(
        ParseLanguagePack("jacks;Coppia Vestita\nstat2;   \nJaks;Typo\nOld;Vecchio\n"), english,
        inUse);
    EXPECT_EQ(found.missing, (std::vector<std::string>{"STAT1", "STAT2"}));
    EXPECT_EQ(found.unknown, (std::vector<std::string>{"JAKS"}));
    EXPECT_EQ(found.unused, (std::vector<std::string>{"OLD"}));
}

TEST(PackKeys, TheTemplateHoldsEveryKeyWithItsEnglishTextAbove) {
    const std::string english = "' Quintaro language pack: English\n\n' Paytable\n"
                                "Jacks;Jacks or Better\nTwoPa;Two Pair\nAcOf;%1 of %2\n";
    const std::string made = packcheck::PackTemplate(english);
    EXPECT_EQ(made.find("pack: English"), std::string::npos) << made;
    EXPECT_NE(made.find("' Paytable\n' Jacks or Better\nJacks;\n' Two Pair\nTwoPa;\n"
                        "' %1 of %2\nAcOf;\n"),
              std::string::npos)
        << made;
    // Read as a pack, the template has every key and no text yet.
    const auto keys = packcheck::CheckKeys(ParseLanguagePack(made), ParseLanguagePack(english),
                                           {"JACKS", "TWOPA", "ACOF"});
    EXPECT_EQ(keys.missing, (std::vector<std::string>{"JACKS", "TWOPA", "ACOF"}));
    EXPECT_TRUE(keys.unknown.empty() && keys.unused.empty());
}

} // namespace
} // namespace quintaro::shell
