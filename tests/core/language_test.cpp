// Language packs: the line rules, the lookup, the praise list and the menu of packs.
#include "coach/double_up_odds_panel.h"
#include "language/decimal_text.h"
#include "language/english_texts.h"
#include "language/language.h"
#include "language/language_pack.h"
#include "presentation/advisor.h"
#include "table_fixture.h"

#include <gtest/gtest.h>
#include <regex>

namespace quintaro {
namespace {

// Blanks around the key go and its letters are upper-cased, while the text loses only what trails
// it: "   youls ;  You lose!   " becomes "YOULS" and "  You lose!".
TEST(LanguageLines, KeyTrimmedAndUpperCasedTextKeepsLeadingBlanks) {
    const auto entries = ParseLanguagePack("   youls ;  You lose!   \r\n");
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].key, "YOULS");
    EXPECT_EQ(entries[0].text, "  You lose!");
}

// Seven lines give two entries. An apostrophe marks a comment even after leading blanks, and a
// semicolon further on does not rescue the line. A last line without a line end still counts.
TEST(LanguageLines, CommentsBlankLinesAndLinesWithoutSemicolonAreSkipped) {
    const auto entries = ParseLanguagePack("Jacks Jacks or Better\r\n"
                                           "  ' Flush;comment with a semicolon\r\n"
                                           "\r\n"
                                           "   \r\n"
                                           "\x01\x02 garbage \xff\r\n"
                                           "Royal;Straight Flush\r\n"
                                           "Last;no line end");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].key, "ROYAL");
    EXPECT_EQ(entries[1].text, "no line end");
}

// Only the first semicolon splits the line, so "a;b;c ;d" has the text "b;c ;d". A line that
// starts with the semicolon is kept, with an empty key.
TEST(LanguageLines, FurtherSemicolonsBelongToTheText) {
    const auto entries = ParseLanguagePack("a;b;c ;d\r\n;no key\r\n");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].text, "b;c ;d");
    EXPECT_EQ(entries[1].key, "");
    EXPECT_EQ(entries[1].text, "no key");
}

TEST(LanguageTable, LookupIgnoresCaseAndTakesTheFirstDuplicate) {
    LanguageTable table;
    ASSERT_TRUE(table.Replace(ParseLanguagePack("Stat0;Statistics\r\nSTAT0;Second\r\n")));
    EXPECT_EQ(table.GetText("stat0"), "Statistics");
    EXPECT_EQ(table.GetText("sTaT0"), "Statistics");
    EXPECT_EQ(table.GetText("missing"), "");

    // Neither line parses to an entry, so Replace returns false and leaves the table as it was
    // instead of emptying it.
    EXPECT_FALSE(table.Replace(ParseLanguagePack("' only comments\r\nno semicolon\r\n")));
    EXPECT_EQ(table.GetText("Stat0"), "Statistics");
}

// Praise texts are looked up as msg00, msg01 and so on until one is missing, so msg03 is not
// reached once msg02 is absent.
TEST(LanguageTable, PraiseListEndsAtTheFirstGap) {
    LanguageTable table;
    table.Replace(ParseLanguagePack("msg00;One\r\nmsg01;Two\r\nmsg03;Four\r\n"));
    EXPECT_EQ(table.PraiseTexts(), (std::vector<std::string>{"One", "Two"}));

    // Twelve texts carry the numbering from msg09 to msg10; the keys have two digits, hence the
    // padding zero.
    std::string many;
    for (int n = 0; n < 12; ++n)
        many += "msg" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ";p" +
                std::to_string(n) + "\r\n";
    table.Replace(ParseLanguagePack(many));
    ASSERT_EQ(table.PraiseTexts().size(), 12U);
    EXPECT_EQ(table.PraiseTexts()[11], "p11");

    // The first line of a key counts, in any case; an empty text is a gap.
    table.Replace(ParseLanguagePack("MSG00;A\r\nmsg00;B\r\nMsg01;C\r\nmsg02;\r\nmsg03;D\r\n"));
    // "A" comes before its duplicate "B", and the empty msg02 ends the list before "D".
    EXPECT_EQ(table.PraiseTexts(), (std::vector<std::string>{"A", "C"}));
}

// Entries run from 0 to 19. English sorts first and takes entry 0, so the twenty entries end at
// Pack18, and Pack19 to Pack24 are left out.
TEST(LanguageMenu, AtMostTwentyPacksInNameOrder) {
    test::Table t;
    for (int i = 0; i < 25; ++i)
        t.AddPack("Pack" + std::string(i < 10 ? "0" : "") + std::to_string(i), "Jacks;J\r\n");
    t.files.files[test::kGameFolder + "/Language/notes.txt"] = "x;y\r\n";
    t.Start();
    EXPECT_EQ(t.C("mnuLanguage(0)").caption, "English");
    EXPECT_EQ(t.C("mnuLanguage(1)").caption, "Pack00");
    EXPECT_EQ(t.C("mnuLanguage(19)").caption, "Pack18");
    EXPECT_TRUE(t.C("mnuLanguage(19)").visible);
}

// Clearing the files removes the fixture's own English pack, so Deutsch is entry 0 and its texts
// are in use without a menu choice. Labels 1 and 11 name the same paytable row, and both must
// change.
TEST(LanguageMenu, FolderAndFileNamesMatchWithoutCase) {
    test::Table t;
    t.files.files.clear();
    t.files.files[test::kGameFolder + "/language/Deutsch.RES"] = "Jacks;Buben\r\n";
    t.Start();
    EXPECT_EQ(t.C("mnuLanguage(0)").caption, "Deutsch");
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Buben");
    EXPECT_EQ(t.C("LblPunteggio(11)").caption, "Buben");
}

// Entry 0 stays visible with an empty caption even when there is nothing to list. The labels then
// come from the built-in texts, and a hand can still be dealt.
TEST(LanguageMenu, NoPacksLeavesOneEmptyEntryAndTheBuiltInEnglish) {
    test::Table t;
    t.files.files.clear();
    t.Start();
    EXPECT_TRUE(t.C("mnuLanguage(0)").visible);
    EXPECT_EQ(t.C("mnuLanguage(0)").caption, "");
    EXPECT_FALSE(t.C("mnuLanguage(1)").visible);
    EXPECT_EQ(t.C("LblPunteggio(8)").caption, EnglishTexts().GetText("Royal"));
    EXPECT_FALSE(t.C("LblPunteggio(8)").caption.empty());
    EXPECT_TRUE(t.Press("ImgButNew"));
    EXPECT_TRUE(t.Press("ImgButGioca"));
}

// Every key the table looks up has a text even where the pack in use lacks it.
TEST(LanguageMenu, AKeyMissingFromThePackShowsTheEnglishText) {
    // "Exit;" has a key but no text and counts as missing, so the English text fills in. A key
    // that neither the pack nor the built-in texts hold gives an empty string.
    test::Table t;
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\nExit;\r\n");
    t.Start();
    ASSERT_TRUE(t.Menu("mnuLanguage(1)"));
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Coppia Vestita");
    EXPECT_EQ(t.C("chiudi").caption, "Exit"); // empty in the pack
    EXPECT_EQ(t.C("mnuUpgrade").caption, EnglishTexts().GetText("upgra"));
    EXPECT_FALSE(t.C("mnuUpgrade").caption.empty());
    EXPECT_EQ(GetText(t.g(), "no such key"), "");
}

// The shipped English pack is the built-in one: no key of the game is without a text.
TEST(LanguageMenu, TheBuiltInEnglishHoldsEveryLineOfTheShippedPack) {
    const auto entries = ParseLanguagePack(EnglishPackContent());
    // The count keeps the loop below from passing on a pack that parsed to nothing or nearly
    // nothing.
    ASSERT_GT(entries.size(), 100U);
    for (const auto &entry : entries)
        EXPECT_FALSE(EnglishTexts().GetText(entry.key).empty()) << entry.key;
}

TEST(LanguageMenu, ChoosingAPackAppliesAndStoresIt) {
    test::Table t;
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\nHeart;Batticuore\r\n");
    t.Start();
    ASSERT_TRUE(t.Menu("mnuLanguage(1)"));
    // The choice is stored by pack name, not by menu position. Italiano is entry 1 because English
    // sorts before it.
    EXPECT_EQ(*t.settings.Find("lingua"), "Italiano");
    EXPECT_TRUE(t.C("mnuLanguage(1)").checked);
    EXPECT_FALSE(t.C("mnuLanguage(0)").checked);
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Coppia Vestita");
    EXPECT_EQ(t.C("mnuHeartbeat").caption, "Batticuore");
    // A pack without praise texts keeps the previous ones.
    EXPECT_EQ(t.g().language.praise, (std::vector<std::string>{"Well done", "Great"}));
}

// A file that holds none of the game's texts is not offered: choosing it would blank the table.
TEST(LanguageMenu, AFileWithoutAnyOfTheGameTextsIsNotOffered) {
    // The binary string is built with its length, 27 bytes, because it starts with a zero byte and
    // would otherwise end there. The last content parses well but still fails: one key is unknown
    // to the game and the known one has no text.
    const std::string unusable[] = {
        "", std::string("\x00\x01\xfe\xff binary \r\n no semicolon", 27),
        "' only a comment\r\n\r\n", "Nokey;a line the game never looks up\r\nJacks;\r\n"};
    for (const auto &content : unusable) {
        test::Table t;
        // "Aaa" would sort ahead of English, so entry 0 showing "English" proves that it was left
        // out rather than moved down the menu.
        t.AddPack("Aaa", content);
        t.AddPack("Italiano", "Jacks;Coppia Vestita\r\n");
        t.Start();
        EXPECT_EQ(t.C("mnuLanguage(0)").caption, "English");
        EXPECT_EQ(t.C("mnuLanguage(1)").caption, "Italiano");
        EXPECT_FALSE(t.C("mnuLanguage(2)").visible);
        EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Jacks or Better");
    }
}

// A pack that turns unreadable after the menu was built leaves the texts as they were.
TEST(LanguageMenu, APackDamagedAfterStartKeepsThePreviousTexts) {
    test::Table t;
    t.AddPack("Zulu", "Jacks;Amajakhi\r\n");
    t.Start();
    // The same name is given new content after Start has built the menu. The entry can still be
    // chosen and the press is taken, but the labels keep the texts already in use.
    t.AddPack("Zulu", std::string("\x00\x01\xfe\xff binary \r\n no semicolon here", 32));
    ASSERT_TRUE(t.Menu("mnuLanguage(1)"));
    EXPECT_EQ(t.C("LblPunteggio(1)").caption, "Jacks or Better");
}

// Numbers the player reads carry the decimal mark of the pack in use, not the process's locale.
TEST(LanguageNumbers, ShownNumbersTakeThePacksDecimalMark) {
    // The value is rounded to the given number of places, and short ones are filled with zeros:
    // 100.04237 at four places becomes 100.0424, and 12 at two becomes 12,00.
    EXPECT_EQ(DecimalText(237.5, 1, ","), "237,5");
    EXPECT_EQ(DecimalText(0.6149, 2, ","), "0,61");
    EXPECT_EQ(DecimalText(100.04237, 4, "."), "100.0424");
    EXPECT_EQ(DecimalText(12, 2, ","), "12,00");

    test::Table t;
    t.AddPack("Italiano", "Locale;it\r\nDecim;,\r\nAdvHo;TIENI\r\nAdvEV;VA\r\n");
    t.Start();
    ASSERT_TRUE(t.Menu("mnuAdvisor"));
    ASSERT_TRUE(t.Press("ImgButNew"));
    t.QueueCards({111, 411, 310, 212, 113}, 9);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    t.Wait(5000);
    // This is a reference to the control, not a copy of its caption. The second match therefore
    // reads what the language change wrote: the same advice with a comma and the pack's own word,
    // without a new deal.
    const Control &advice = t.C("LblAdvisor");
    ASSERT_TRUE(advice.visible);
    EXPECT_TRUE(std::regex_search(advice.caption, std::regex(R"( \d+\.\d\d$)"))) << advice.caption;
    ASSERT_TRUE(t.Menu("mnuLanguage(1)"));
    EXPECT_TRUE(std::regex_search(advice.caption, std::regex(R"(VA \d+,\d\d$)"))) << advice.caption;
    EXPECT_TRUE(std::regex_match(PaytableReturnText(t.g()), std::regex(R"(\d+,\d{4} %)")));
    // The share 0.48875 is 48.875 percent, shown to one place as 48,9; the tilde goes with the
    // last argument being true.
    EXPECT_EQ(coach::PercentText(t.g(), 0.48875, true), "~48,9 %");
}

} // namespace
} // namespace quintaro
