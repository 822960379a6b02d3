// Bad input gets an answer and loses nothing: damaged language packs, a missing pack,
// settings that are not numbers or out of range, a saved game that does not decode, script
// lines that are not commands or too long, and scripts that cannot be read.
#include "cli_run.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quintaro::test {
namespace {

using nlohmann::json;

// A hand played from start to the draw: whatever the input was, the game still plays.
const std::string kPlayAHand = "close Info\npress ImgButNew\npress ImgButGioca\n"
                               "press ImgButGioca\ndump\n";

// A game folder of the machine holding only the given language packs.
std::string FolderWithPacks(const CliMachine &machine,
                            const std::vector<std::pair<std::string, std::string>> &packs) {
    const std::string folder = machine.Root() + "/game";
    std::filesystem::create_directories(folder);
    for (const auto &[name, content] : packs)
        WriteFile(folder + "/Language/" + name, content);
    return folder;
}

// Control bytes, bytes of no code page, lines without ";", a comment, NULs.
constexpr char kGarbagePack[] = "\x01\x02\xfe\xff\r\n"
                                "no separator at all\r\n"
                                "'Jacks;commented out\r\n"
                                ";\r\n"
                                "Jacks;Jacks!\r\n"
                                "\0\0\0;\0\r\n";

TEST(BadInput, GarbageLinesInAPackAreSkipped) {
    CliMachine machine;
    const std::string folder = FolderWithPacks(
        machine, {{"English.res", std::string(kGarbagePack, sizeof kGarbagePack - 1)}});
    const CliResult run = machine.RunIn(folder, kPlayAHand);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    const json &dump = run.dumps[0];
    EXPECT_EQ(dump["controls"]["LblPunteggio(1)"]["caption"], "Jacks!");
    EXPECT_EQ(dump["controls"]["LblPunteggio(2)"]["caption"], "Two Pair") << "the built-in text";
    EXPECT_EQ(dump["controls"]["mnuLanguage(0)"]["caption"], "English");
    EXPECT_EQ(dump["Statistics"]["HandsPlayed"], 1) << "the hand was played";
    EXPECT_NE(dump["Phase"], "Giocata");
}

TEST(BadInput, NoLanguageFolderLeavesTheBuiltInEnglish) {
    CliMachine machine;
    const CliResult run = machine.RunIn(FolderWithPacks(machine, {}), kPlayAHand);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    const json &controls = run.dumps[0]["controls"];
    EXPECT_TRUE(controls["mnuLanguage(0)"]["visible"]);
    EXPECT_EQ(controls["mnuLanguage(0)"]["caption"], "");
    EXPECT_FALSE(controls["mnuLanguage(1)"]["visible"]);
    EXPECT_EQ(controls["LblPunteggio(8)"]["caption"], "Straight Flush");
    EXPECT_TRUE(run.dumps[0]["sounds"][0].contains("default")) << "no wave files either";
}

TEST(BadInput, PackWithoutAnAcceptedLineIsNotOffered) {
    CliMachine machine;
    const std::string folder =
        FolderWithPacks(machine, {{"Aaa.res", "Jacks;Jacks A\r\n"}, {"Bbb.res", "x"}});
    const CliResult run = machine.RunIn(folder, "close Info\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.dumps.at(0)["controls"]["LblPunteggio(1)"]["caption"], "Jacks A");
    EXPECT_FALSE(run.dumps.at(0)["controls"]["mnuLanguage(1)"]["visible"]);
}

// A pack larger than any language needs (here sparse, past the bound) is taken as damaged and
// not read: the texts in force stay, and standard error says why.
TEST(BadInput, APackFarTooLargeIsNotRead) {
    CliMachine machine;
    const std::string folder =
        FolderWithPacks(machine, {{"Aaa.res", "Jacks;Jacks A\r\n"}, {"Bbb.res", "Jacks;B\r\n"}});
    std::filesystem::resize_file(folder + "/Language/Bbb.res", std::uintmax_t{2} << 20);
    const CliResult run = machine.RunIn(folder, "close Info\nmenu mnuLanguage(1)\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.dumps.at(0)["controls"]["LblPunteggio(1)"]["caption"], "Jacks A");
    EXPECT_NE(run.errors.find("Bbb.res holds more than"), std::string::npos) << run.errors;
}

TEST(BadInput, LanguagePlaceOfARemovedPackFallsBackToTheFirstPack) {
    CliMachine machine;
    WriteFile(machine.SettingsFile(), "[Impostazioni]\nlingua=5\n");
    const std::string folder = FolderWithPacks(
        machine, {{"Aaa.res", "Jacks;Jacks A\r\nResta;Again\r\n"}, {"Bbb.res", "Jacks;B\r\n"}});
    const CliResult run = machine.RunIn(folder, "close Info\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const json &controls = run.dumps.at(0)["controls"];
    EXPECT_EQ(controls["LblPunteggio(1)"]["caption"], "Jacks A");
    EXPECT_EQ(controls["mnurestart"]["caption"], "Again");
    EXPECT_TRUE(controls["mnuLanguage(0)"]["checked"]);
    EXPECT_FALSE(controls["mnuLanguage(5)"]["checked"]);
}

// On a first run no entry starts the game with the desktop, so the item is not ticked; ticking
// it writes the entry, and the next run finds it ticked.
TEST(BadInput, AutostartTickSaysWhetherTheEntryExists) {
    CliMachine machine;
    const std::string entry = machine.Root() + "/config/autostart/quintaro.desktop";
    const CliResult first = machine.Run("close Info\ndump\nmenu avvioautom\ndump\n");
    ASSERT_EQ(first.exitStatus, 0) << first.errors;
    EXPECT_FALSE(first.dumps.at(0)["controls"]["avvioautom"]["checked"]);
    EXPECT_TRUE(first.dumps.at(1)["controls"]["avvioautom"]["checked"]);
    EXPECT_TRUE(std::filesystem::exists(entry));
    const CliResult second = machine.Run("close Info\ndump\n");
    EXPECT_TRUE(second.dumps.at(0)["controls"]["avvioautom"]["checked"]);
    std::filesystem::remove(entry); // removed by hand: the tick follows
    const CliResult third = machine.Run("close Info\ndump\n");
    EXPECT_FALSE(third.dumps.at(0)["controls"]["avvioautom"]["checked"]);
}

class BadSettings : public testing::TestWithParam<std::string> {};

TEST_P(BadSettings, AreReadAsTheirDefaults) {
    CliMachine machine;
    WriteFile(machine.SettingsFile(), "[Impostazioni]\n" + GetParam());
    const CliResult run = machine.Run("close Info\nmenu mnuLoad\ndump\npress ImgButGioca\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    const json &loaded = run.dumps[0];
    EXPECT_TRUE(loaded["controls"]["mnuLanguage(0)"]["checked"]);
    EXPECT_EQ(loaded["controls"]["LblPunteggio(1)"]["caption"], "Jacks or Better");
    EXPECT_EQ(loaded["Credit"], 49);
    EXPECT_EQ(loaded["Bet"], 1);
    EXPECT_EQ(run.dumps[1]["Phase"], "Giocata");
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, BadSettings,
    testing::Values("lingua=25\nP1=\"\\x1\\x2\"\n", "lingua=-1\nP1=zz\nS1=%%%\n",
                    "lingua=abc\nsuoni=maybe\navvio=\nP1=\n",
                    "lingua=99999999999999999999999\nP1=123456789012345678901234567890\n",
                    "this is [not an ini file\n\x01\x02\n=\n"));

struct BadLine {
    const char *line;
    const char *reason;
};

class MalformedScript : public testing::TestWithParam<BadLine> {};

TEST_P(MalformedScript, StopsWithStatusTwoAndTheLineNumber) {
    CliMachine machine;
    const CliResult run = machine.Run(std::string("close Info\n# a comment\n\ndump\n") +
                                      GetParam().line + "\ndump\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.dumps.size(), 1U) << "nothing runs after the bad line";
    EXPECT_NE(run.errors.find("line 5"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().reason), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, MalformedScript,
    testing::Values(BadLine{"frobnicate", "unknown command"}, BadLine{"press", "one argument"},
                    BadLine{"press NoSuchControl", "no control"},
                    BadLine{"menu ImgButGioca", "no menu item"}, BadLine{"wait -5", "wait"},
                    BadLine{"wait 3600001", "up to 3600000"},
                    BadLine{"wait 9223372036854775807", "up to 3600000"},
                    BadLine{"wait soon", "wait"}, BadLine{"uniforms 0.5 1.5", "[0, 1)"},
                    BadLine{"uniforms", "at least one"}, BadLine{"answer maybe", "answer"},
                    BadLine{"tray middle", "tray"}, BadLine{"close Table", "close"},
                    BadLine{"dump now", "no argument"}));

TEST(BadInput, LinesOfOtherBlanksAreBlankLines) {
    CliMachine machine;
    const CliResult run = machine.Run("close Info\n\v\n\f\n\r\r\n \v\f\t\r\n"
                                      "press\vImgButNew\r\r\nwait\f3600000\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    EXPECT_EQ(run.dumps[0]["Phase"], "Puntata");
    EXPECT_EQ(run.dumps[0]["clock"].get<int64_t>() >= 3600000, true);
}

// A line past the longest a script may have ends the script with its number, however the
// bytes come: a long line in a file, or a stream of them without any line break.
TEST(BadInput, ALineTooLongEndsTheScriptAtOnce) {
    CliMachine machine;
    const CliResult run = machine.Run("close Info\ndump\n" + std::string(70000, 'x') + "\ndump\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.dumps.size(), 1U);
    EXPECT_NE(run.errors.find("line 3: longer than"), std::string::npos) << run.errors;
    // Bytes without any line break, as /dev/zero gives them (here with an end).
    const std::string zeros = machine.Root() + "/zeros";
    WriteFile(zeros, std::string(100000, '\0'));
    const CliResult unbroken = machine.Command({"--folder", CliMachine::GameFolder(), zeros});
    EXPECT_EQ(unbroken.exitStatus, 2);
    EXPECT_NE(unbroken.errors.find("line 1: longer than"), std::string::npos) << unbroken.errors;
}

// A script that cannot be read is not a script that ran to its end.
TEST(BadInput, AScriptThatCannotBeReadEndsWithAnError) {
    CliMachine machine;
    const std::string folder = machine.Root() + "/a folder";
    std::filesystem::create_directory(folder);
    for (const auto &[arguments, input] :
         {std::pair{std::vector<std::string>{"--folder", CliMachine::GameFolder(), folder},
                    std::string("/dev/null")},
          std::pair{std::vector<std::string>{"--folder", CliMachine::GameFolder()}, folder}}) {
        const CliResult run = machine.Command(arguments, input);
        EXPECT_EQ(run.exitStatus, 2) << input;
        EXPECT_NE(run.errors.find("cannot be read"), std::string::npos) << run.errors;
    }
}

// Without a usable home (HOME relative, like every XDG variable) the game says so, plays on,
// and writes nothing: no settings, no history, nothing relative to the folder it runs in.
TEST(BadInput, WithoutAUsableHomeNothingIsWritten) {
    CliMachine machine;
    const std::string folder = machine.Root() + "/working";
    std::filesystem::create_directory(folder);
    const std::vector<std::string> relative = {"HOME=home", "XDG_CONFIG_HOME=config",
                                               "XDG_DATA_HOME=data", "XDG_CACHE_HOME=cache",
                                               "XDG_RUNTIME_DIR=run"};
    WriteFile(machine.Root() + "/script.txt",
              "close Info\npress ImgButNew\npress ImgButGioca\npress ImgButGioca\n"
              "press ImgButRaddNo\nanswer ok\npress ImgButSave\nmenu avvioautom\ndump\n");
    const CliResult run = machine.CommandAlone(
        folder, relative,
        {"--folder", CliMachine::GameFolder(), "--seed", "3", machine.Root() + "/script.txt"});
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(run.errors.find("HOME is not an absolute folder"), std::string::npos) << run.errors;
    const json dump = json::parse(run.output);
    EXPECT_EQ(dump["Statistics"]["HandsPlayed"], 1) << "the game plays on";
    int historyNotices = 0;
    for (const json &box : dump["boxes"])
        historyNotices += std::string(box["text"]).find("no folder") != std::string::npos;
    EXPECT_EQ(historyNotices, 1) << dump["boxes"];
    EXPECT_EQ(machine.CommandAlone(folder, relative, {"history"}).exitStatus, 1);
    EXPECT_EQ(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator())
        << "something was written relative to the working folder";
}

// A pack's texts that are not UTF-8 still make valid JSON: each bad byte is U+FFFD.
TEST(BadInput, TextsThatAreNotUtf8DumpAsValidJson) {
    CliMachine machine;
    const std::string folder = FolderWithPacks(
        machine, {{"English.res", "Jacks;J\xff\xc3(\xe2\x82 \xc3\xa8\r\nTwoPa;\xed\xa0\x80\r\n"}});
    const CliResult run = machine.RunIn(folder, "close Info\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U) << "the dump parses";
    EXPECT_EQ(run.dumps[0]["controls"]["LblPunteggio(1)"]["caption"],
              "J\uFFFD\uFFFD(\uFFFD\uFFFD \u00E8");
    EXPECT_EQ(run.dumps[0]["controls"]["LblPunteggio(2)"]["caption"], "\uFFFD\uFFFD\uFFFD");
}

// A path that a desktop entry cannot hold: the entry is not written and the player is told.
TEST(BadInput, AutostartFromAFolderAnEntryCannotHoldSaysSo) {
    CliMachine machine;
    const std::string folder = machine.Root() + "/game\x01folder";
    std::filesystem::create_directory_symlink(CliMachine::GameFolder(), folder);
    const CliResult run =
        machine.RunIn(folder, "close Info\nmenu avvioautom\nmenu avvioautom\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    EXPECT_EQ(run.dumps[0]["message"]["text"],
              "The desktop cannot start the game from this folder.");
    EXPECT_FALSE(std::filesystem::exists(machine.Root() + "/config/autostart/quintaro.desktop"));
}

// The history command answers --help with its usage, and an option it does not know with the
// same usage on standard error.
TEST(BadInput, HistoryCommandAnswersHelpAndRefusesUnknownOptions) {
    CliMachine machine;
    const CliResult help = machine.Command({"history", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.output.starts_with("usage: quintaro-cli history")) << help.output;
    EXPECT_NE(help.output.find("--limit N"), std::string::npos);
    EXPECT_EQ(help.errors, "");
    const CliResult bogus = machine.Command({"history", "--bogus"});
    EXPECT_EQ(bogus.exitStatus, 2);
    EXPECT_EQ(bogus.output, "");
    EXPECT_NE(bogus.errors.find("usage: quintaro-cli history"), std::string::npos);
}

} // namespace
} // namespace quintaro::test
