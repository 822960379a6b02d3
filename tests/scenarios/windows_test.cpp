// The windows around the table: the About window at start and from the logo, the statistics
// window and its refresh, minimising into the tray and back, the start in the tray, and the
// attract mode at rest while the table is out of sight.
#include "cli_run.h"

#include <gtest/gtest.h>

namespace quintaro::test {
namespace {

using nlohmann::json;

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
    EXPECT_NE(email.find('@'), std::string::npos) << email;
    EXPECT_TRUE(Played(start, "Music.wav"));
    EXPECT_EQ(run.dumps[1]["Phase"], "Presentazione") << "the table took a click under About";

    const json &fromLogo = run.dumps[2];
    EXPECT_TRUE(fromLogo["windows"].contains("Info"));
    const json &closed = run.dumps[3];
    EXPECT_FALSE(closed["windows"].contains("Info"));
    EXPECT_EQ(closed["Phase"], "Puntata");
    ASSERT_EQ(closed["openedUrls"].size(), 1U);
    // The guide that comes with the game, in the chosen language.
    const std::string guide = closed["openedUrls"][0];
    EXPECT_TRUE(guide.starts_with("file:///") && guide.ends_with("/Guide/English.html")) << guide;
}

TEST(Windows, StatisticsWindowRefreshesEveryOneAndAHalfSeconds) {
    CliMachine machine;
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
    machine.commandLine = "S";
    const CliResult run = machine.Run("dump\n"
                                      "menu mnurestart\n"
                                      "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const json &start = run.dumps[0];
    EXPECT_FALSE(start["window"]["visible"]);
    EXPECT_TRUE(start["windows"].empty());
    EXPECT_FALSE(Played(start, "Music.wav"));
    EXPECT_TRUE(start["timers"]["TimerPre"]["enabled"]) << "the attract mode runs hidden";
    EXPECT_EQ(run.dumps[1]["Phase"], "Puntata") << "the menu restarts the hidden table";
}

// The attract mode animates for the eye only: out of sight it stands still, and it goes on
// from there once the table shows again.
TEST(Windows, AttractModeRestsWhileTheTableIsOutOfSight) {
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
    EXPECT_NE(run.dumps[0]["controls"], run.dumps[1]["controls"]) << "the attract mode runs";

    for (const auto &[dumps, start] : {std::pair{&run.dumps, 2}, std::pair{&hidden.dumps, 0}}) {
        const json &before = (*dumps)[start];
        const json &after = (*dumps)[start + 1];
        EXPECT_FALSE(after["window"]["visible"] == true && after["window"]["minimized"] == false);
        EXPECT_EQ(after["clock"].get<int64_t>() - before["clock"].get<int64_t>(), 5000);
        EXPECT_TRUE(after["timers"]["TimerPre"]["enabled"]);
        EXPECT_EQ(before["controls"], after["controls"]) << "the piles moved out of sight";
        const json &shown = (*dumps)[start + 2];
        EXPECT_TRUE(shown["window"]["visible"]);
        EXPECT_NE(after["controls"], shown["controls"]) << "the attract mode did not resume";
    }
}

} // namespace
} // namespace quintaro::test
