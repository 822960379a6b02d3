// The windows around the table: the About window at start and from the logo, the statistics
// window and its refresh, minimising into the tray and back, the start in the tray, and the
// attract mode at rest while the table is out of sight.
#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quintaro::test {
namespace {

using nlohmann::json;

// One run with four dumps. The same press on ImgButNew is sent twice: under the modal About window
// it leaves the phase at Presentazione, and once the window is closed it brings Puntata.
TEST(Windows, AboutWindowHoldsTheTableUntilItsOkButton) {
    CliMachine machine;
    const CliResult run = machine.Run("dump\n"
                                      "press ImgButNew\n"
                                      "dump\n"
                                      "press Info.Command1\n"
                                      "press ImgButM\n"
                                      "dump\n"
                                      "press Info.LabelSito\n"
                                      "close Info\n"
                                      "press ImgButNew\n"
                                      "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const json &start = run.dumps[0];
    EXPECT_TRUE(start["window"]["visible"]);
    EXPECT_TRUE(start["windows"]["Info"]["modal"]);
    EXPECT_EQ(start["windows"]["Info"]["controls"]["LblProg"]["caption"], "Quintaro 1.0.0");
    const std::string email = start["windows"]["Info"]["controls"]["Labelemail"]["caption"];
    // Looks for the sign alone, so the caption may change to another address without breaking the
    // test.
    EXPECT_NE(email.find('@'), std::string::npos) << email;
    EXPECT_TRUE(Played(start, "Music.wav"));
    EXPECT_EQ(run.dumps[1]["Phase"], "Presentazione") << "the table took a click under About";

    const json &fromLogo = run.dumps[2];
    EXPECT_TRUE(fromLogo["windows"].contains("Info"));
    const json &closed = run.dumps[3];
    EXPECT_FALSE(closed["windows"].contains("Info"));
    EXPECT_EQ(closed["Phase"], "Puntata");
    // Stops the test here if the list is empty, since the index below does not check its range.
    // The one entry comes from the press on Info.LabelSito.
    ASSERT_EQ(closed["openedUrls"].size(), 1U);
    // The guide that comes with the game, in the chosen language.
    const std::string guide = closed["openedUrls"][0];
    // Only the two ends are compared, because the folder between them depends on where the game
    // lies.
    EXPECT_TRUE(guide.starts_with("file:///") && guide.ends_with("/Guide/English.html")) << guide;
}

// A player who unticks "Show at start" gets the table at once from the next start on; the
// About window still opens from the logo, with its tick, and ticking it again brings it back.
TEST(Windows, AboutWindowAtStartCanBeSwitchedOff) {
    // All three runs share this machine, since the tick has to last from one start to the next. A
    // new machine for each run would show the About window every time.
    CliMachine machine;
    const CliResult first = machine.Run("dump\npress Info.ChkAtStart\ndump\nclose Info\n");
    ASSERT_EQ(first.exitStatus, 0) << first.errors;
    EXPECT_EQ(first.dumps[0]["windows"]["Info"]["controls"]["ChkAtStart"]["caption"],
              "Show at start");
    EXPECT_TRUE(first.dumps[0]["windows"]["Info"]["controls"]["ChkAtStart"]["checked"]);
    EXPECT_FALSE(first.dumps[1]["windows"]["Info"]["controls"]["ChkAtStart"]["checked"]);

    // Needs no "close Info" before the first press, as the window is switched off by now. The last
    // command ticks the box again, which the third run relies on.
    const CliResult next =
        machine.Run("dump\npress ImgButNew\npress ImgButM\ndump\npress Info.ChkAtStart\n");
    ASSERT_EQ(next.exitStatus, 0) << next.errors;
    EXPECT_FALSE(next.dumps[0]["windows"].contains("Info"));
    EXPECT_TRUE(next.dumps[0]["window"]["visible"]);
    EXPECT_FALSE(next.dumps[1]["windows"]["Info"]["controls"]["ChkAtStart"]["checked"]);

    // The exit status of this run is not asserted, so at() is used: it throws when there is no
    // dump, where an index would read past the end.
    const CliResult again = machine.Run("dump\n");
    EXPECT_TRUE(again.dumps.at(0)["windows"].contains("Info"));
}

// The window stays open while a hand is dealt, and no command addresses it between the first two
// dumps, so the new figures have to reach it without being asked for.
TEST(Windows, StatisticsWindowRefreshesEveryOneAndAHalfSeconds) {
    CliMachine machine;
    // The cards 113 and 213 are two kings, so the deal alone makes a paying pair. One press of
    // ImgButGioca is enough: the hand counts as played before the draw, LblP(0) goes from 0 to 1
    // and LblP(6) from empty to the pair's name.
    const CliResult run = machine.Run("close Info\n"
                                      "menu mnuStatistic\n"
                                      "dump\n"
                                      "press ImgButNew\n" +
                                      UniformsLine({113, 213, 310, 411, 412}, 10) +
                                      "press ImgButGioca\n"
                                      "wait 1400\n"
                                      "dump\n"
                                      "close FrmStatistic\n"
                                      "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const json &opened = run.dumps[0]["windows"]["FrmStatistic"];
    EXPECT_EQ(opened["caption"], "Statistics");
    EXPECT_EQ(opened["controls"]["LblD(0)"]["caption"], "Hands played:");
    EXPECT_EQ(opened["controls"]["LblP(0)"]["caption"], "0");
    EXPECT_EQ(opened["controls"]["LblP(6)"]["caption"], "");
    const json &refreshed = run.dumps[1]["windows"]["FrmStatistic"]["controls"];
    EXPECT_EQ(refreshed["LblP(0)"]["caption"], "1");
    EXPECT_EQ(refreshed["LblP(6)"]["caption"], "Jacks or Better");
    EXPECT_FALSE(run.dumps[2]["windows"].contains("FrmStatistic"));
}

// ImgButNew is pressed once while the table is hidden and once after "tray left". Only the second
// press may start a game; "tray right" between them opens the menu and must leave the table
// hidden.
TEST(Windows, MinimisedTableHidesInTheTrayAndComesBack) {
    CliMachine machine;
    const CliResult run = machine.Run("close Info\n"
                                      "minimize\n"
                                      "press ImgButNew\n"
                                      "dump\n"
                                      "tray right\n"
                                      "dump\n"
                                      "tray left\n"
                                      "press ImgButNew\n"
                                      "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(run.dumps[0]["window"]["visible"]);
    EXPECT_TRUE(run.dumps[0]["window"]["tray"]);
    EXPECT_EQ(run.dumps[0]["Phase"], "Presentazione") << "a hidden table took a click";
    EXPECT_EQ(run.dumps[1]["menuPopups"], 1);
    EXPECT_FALSE(run.dumps[1]["window"]["visible"]);
    EXPECT_TRUE(run.dumps[2]["window"]["visible"]);
    EXPECT_EQ(run.dumps[2]["Phase"], "Puntata");
}

TEST(Windows, StartInTheTrayHasNoAboutWindowAndNoMusic) {
    CliMachine machine;
    // Set before Run, which starts the game with it; this is the argument that starts the table in
    // the tray.
    machine.commandLine = "S";
    // The menu entry has to work on a hidden table, unlike a press on ImgButNew, which the test
    // above expects to be refused.
    const CliResult run = machine.Run("dump\n"
                                      "menu mnurestart\n"
                                      "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const json &start = run.dumps[0];
    EXPECT_FALSE(start["window"]["visible"]);
    EXPECT_TRUE(start["windows"].empty());
    EXPECT_FALSE(Played(start, "Music.wav"));
    // An enabled timer does not mean moving piles: the next test finds it enabled too while the
    // controls stand still.
    EXPECT_TRUE(start["timers"]["TimerPre"]["enabled"]) << "the attract mode runs hidden";
    EXPECT_EQ(run.dumps[1]["Phase"], "Puntata") << "the menu restarts the hidden table";
}

// The attract mode animates for the eye only: out of sight it stands still, and it goes on
// from there once the table shows again.
TEST(Windows, AttractModeRestsWhileTheTableIsOutOfSight) {
    // Both runs use these two scripts, so each yields three dumps in a row: out of sight, still
    // out of sight 5000 later, and back in sight.
    const std::string outOfSight = "dump\n"
                                   "wait 5000\n"
                                   "dump\n";
    const std::string backInSight = "wait 100\n"
                                    "dump\n";
    CliMachine minimised;
    const CliResult run = minimised.Run("close Info\n"
                                        "dump\n"
                                        "wait 100\n"
                                        "dump\n"
                                        "minimize\n" +
                                        outOfSight + "restore\n" + backInSight);
    CliMachine inTray;
    inTray.commandLine = "S";
    const CliResult hidden = inTray.Run(outOfSight + "tray left\n" + backInSight);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(hidden.exitStatus, 0) << hidden.errors;
    // The baseline for the loop below: a wait of 100 changes the controls while the table is in
    // sight. Without it, equal controls out of sight would prove nothing.
    EXPECT_NE(run.dumps[0]["controls"], run.dumps[1]["controls"]) << "the attract mode runs";

    // start is the index of the first dump out of sight. The minimised run has two dumps in sight
    // before it, so its three are 2, 3 and 4; the run in the tray begins hidden, so its are 0, 1
    // and 2.
    for (const auto &[dumps, start] : {std::pair{&run.dumps, 2}, std::pair{&hidden.dumps, 0}}) {
        const json &before = (*dumps)[start];
        const json &after = (*dumps)[start + 1];
        // Out of sight means hidden or minimised, so a window still reported as visible passes if
        // it is minimised.
        EXPECT_FALSE(after["window"]["visible"] == true && after["window"]["minimized"] == false);
        // Shows that the game's time did pass, so the piles are not still merely because the clock
        // stood.
        EXPECT_EQ(after["clock"].get<int64_t>() - before["clock"].get<int64_t>(), 5000);
        EXPECT_TRUE(after["timers"]["TimerPre"]["enabled"]);
        EXPECT_EQ(before["controls"], after["controls"]) << "the piles moved out of sight";
        const json &shown = (*dumps)[start + 2];
        EXPECT_TRUE(shown["window"]["visible"]);
        EXPECT_NE(after["controls"], shown["controls"]) << "the attract mode did not resume";
    }
}

// A first start speaks the desktop's language, the languages of LANGUAGE first in their order
// (unless the locale is C); a language once chosen is kept over it.
TEST(Windows, FirstStartFollowsTheDesktopsLanguage) {
    struct Case {
        const char *language, *lcAll, *lang;
        const char *locale; // the pack's code the table speaks
    };
    // Copies the value, because a later setenv may invalidate the pointer from getenv. An unset
    // variable gives nullopt, which keeps it apart from an empty one.
    const auto saved = [](const char *name) {
        const char *value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto language = saved("LANGUAGE"), lcAll = saved("LC_ALL"),
               lcMessages = saved("LC_MESSAGES"), lang = saved("LANG");
    // Traced for "de:it_IT:en": there is no German pack, so de is passed over, it_IT matches the
    // Italian pack, and en is not reached. With "de" alone the list runs out and LANG decides. In
    // the last row the C locale in LANG sets the list aside, hence English.
    const Case cases[] = {{"", "", "it_IT.UTF-8", "it"},
                          {"", "it_CH.UTF-8", "en_GB.UTF-8", "it"},
                          {"", "", "de_DE.UTF-8", "en"},
                          {"", "", "C", "en"},
                          {"it:en", "", "en_GB.UTF-8", "it"},
                          {"de:it_IT:en", "", "en_US.UTF-8", "it"},
                          {"en:it", "it_IT.UTF-8", "it_IT.UTF-8", "en"},
                          {"de", "", "it_IT.UTF-8", "it"},
                          {"it", "", "C.UTF-8", "en"}};
    for (const Case &c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.lcAll, 1);
        // LC_MESSAGES ranks above LANG, so a value from the tester's own desktop would override
        // the row's lang.
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        // A new machine for each row, as a language kept from an earlier one would win over the
        // environment.
        CliMachine machine;
        const CliResult run = machine.Run("dump\n");
        ASSERT_EQ(run.dumps.size(), 1U) << run.errors;
        // One menu caption is enough to tell the packs apart.
        EXPECT_EQ(run.dumps[0]["controls"]["mnuFullScreen"]["caption"],
                  std::string(c.locale) == "it" ? "Schermo intero" : "Full screen")
            << c.language << " " << c.lcAll << " " << c.lang;
    }
    // Chosen once (English, the first pack), the language stays at the next start.
    setenv("LANG", "it_IT.UTF-8", 1);
    // LANGUAGE still holds "it" from the last row, so it and LANG both ask for Italian. English at
    // the second start can then come only from the stored choice.
    setenv("LC_ALL", "", 1);
    CliMachine machine;
    ASSERT_EQ(machine.Run("close Info\nmenu mnuLanguage(0)\n").exitStatus, 0);
    const CliResult again = machine.Run("dump\n");
    ASSERT_EQ(again.dumps.size(), 1U);
    EXPECT_EQ(again.dumps[0]["controls"]["mnuFullScreen"]["caption"], "Full screen");
    // A variable that was unset is removed again, not left empty, so later tests in this process
    // find the environment as it was.
    const auto restore = [](const char *name, const std::optional<std::string> &value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    restore("LANGUAGE", language);
    restore("LC_ALL", lcAll);
    restore("LC_MESSAGES", lcMessages);
    restore("LANG", lang);
}

} // namespace
} // namespace quintaro::test
