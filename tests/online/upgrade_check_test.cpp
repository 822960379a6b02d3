// The upgrade check and the hand-over, against a local server and the real pollr.
#include "online/upgrade.h"
#include "presentation/messages.h"
#include "program/exit.h"
#include "ui/events.h"
#include "upgrade_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>

namespace quintaro {
namespace {

namespace fs = std::filesystem;

// The files of the game folder that a check finds there and leaves alone.
const std::set<std::string> kGameFolder{"pollr", "pollr.url"};

// The menu choice only starts the check; StepUntilEnd carries it through probe, offer, download
// and start. No answer is scripted here, and the offer counts as accepted.
TEST_F(UpgradeCheckTest, OfferAcceptedDownloadsVerifiesAndStartsThePackage) {
    ASSERT_TRUE(ChooseMenuItem(t.g(), t.g().main.mnuUpgrade));
    t.StepUntilEnd();
    EXPECT_EQ(Boxes(),
              (std::vector<Shown>{kOffer, {"Starting the new version", BoxIcon::Information}}));
    EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::OkCancel);
    EXPECT_TRUE(PackageStarted());
    EXPECT_TRUE(t.g().exited); // the new version runs: the game ends
    EXPECT_EQ(ReadFile(t.folder.Path(kPackageName)), kPackage);
    auto perms = fs::status(t.folder.Path(kPackageName)).permissions();
    // Without the owner's execute bit the downloaded file could not be run.
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(SavedPath(), t.folder.Path("quintaro"));
    // Only the package that runs stays.
    auto expected = kGameFolder;
    // Leaves three names: pollr, pollr.url and the package. A manifest or signature left behind
    // would make the sets differ.
    expected.insert(kPackageName);
    EXPECT_EQ(FolderFiles(), expected);
}

TEST_F(UpgradeCheckTest, CancelAtTheOfferEndsTheCheck) {
    // The check is run directly here, so that its result can be tested: false, since no new
    // version was started.
    t.boxes.answers = {BoxAnswer::Cancel};
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    EXPECT_EQ(Boxes(), std::vector<Shown>{kOffer});
    EXPECT_EQ(SavedPath(), "");
    EXPECT_FALSE(PackageStarted());
}

TEST_F(UpgradeCheckTest, SystemInstallNamesTheNewVersionAndDownloadsNoPackage) {
    // The program's folder is the system's; what the check writes goes to the user's folders.
    TestFolder user;
    // With upgradesItself off the check ends in a notice instead of an offer. Cache and probe
    // folders move to a second temporary folder, so the listing at the end shows that the
    // program's own folder gained nothing.
    t.g().info.upgradesItself = false;
    t.g().info.cacheFolder = user.Path("cache");
    t.g().info.probeFolder = user.Path("run");
    fs::create_directories(t.g().info.cacheFolder);
    fs::create_directories(t.g().info.probeFolder);
    // The expected box is built from these three texts, one per line, with the installed version
    // after the first and the offered one after the second.
    t.SetTexts({{"VERU1", "Installed:"}, {"VERU2", "Offered:"}, {"VERU7", "Ask the system."}});
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    EXPECT_EQ(Boxes(), (std::vector<Shown>{{"Installed: 1.0.0\nOffered: 1.3.0\nAsk the system.",
                                            BoxIcon::Information}}));
    EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::Ok);
    EXPECT_FALSE(PackageStarted());
    EXPECT_EQ(SavedPath(), "");
    auto requests = server.Requests();
    // Not even a request for the package may have reached the server, which is stricter than
    // finding no file.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), OnSite(kPackageName)), 0);
    EXPECT_EQ(FolderFiles(), kGameFolder);
}

// Without the user's folders (no usable home) there is nowhere to put the probe's answer or
// a download: the check fails at once, asks nothing of the network and writes nothing.
TEST_F(UpgradeCheckTest, WithoutTheUsersFoldersTheCheckFailsAtOnce) {
    // An empty folder name stands for a folder the user does not have.
    t.g().info.cacheFolder.clear();
    t.g().info.probeFolder.clear();
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    EXPECT_EQ(Boxes(), std::vector<Shown>{kDiskFailed});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(PackageStarted());
    EXPECT_EQ(FolderFiles(), kGameFolder);
}

TEST_F(UpgradeCheckTest, EachFailureEndsWithItsMessageAndStartsNothing) {
    const std::string closedProbe = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    const Shown notFound{"The server answered with HTTP status 404.", BoxIcon::Critical};
    // Each case changes one thing in a working setup and lists every box expected. Whether kOffer
    // comes first tells how far the check got: a fault in the connection or the description ends
    // it before the offer, a fault in the package, manifest or signature after it.
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::vector<Shown> boxes;
    } cases[] = {
        {"no connection", [&] { t.InstallPollr(closedProbe); }, {kNoConnection}},
        {"description missing",
         [&] {
             server.Serve(DescriptionPath(), {"gone", 404});
         },
         {notFound}},
        {"malformed Ver",
         [&] { Publish(Description("quintaro_1_3.run"), kPackage, release); },
         {kBadAnswer}},
        {"Ver with a folder",
         [&] { Publish(Description("../" + kPackageName), kPackage, release); },
         {kBadAnswer}},
        {"not newer",
         [&] { Publish(Description("quintaro_1_0_0.run"), kPackage, release); },
         {{"No newer version", BoxIcon::Information}}},
        {"Dim not a number",
         [&] { Publish(Description(kPackageName, "five"), kPackage, release); },
         {kBadAnswer}},
        {"Dim missing",
         [&] { Publish(Description(kPackageName, ""), kPackage, release); },
         {kBadAnswer}},
        {"package missing",
         [&] {
             // The description is still in place, so the offer appears and only the download
             // fails. The box names the HTTP status, as for a missing description.
             server.Serve(OnSite(kPackageName), {"gone", 404});
         },
         {kOffer, notFound}},
        {"manifest missing",
         [&] {
             // Unlike a missing package, a missing manifest is reported as a bad answer, without
             // its status.
             server.Serve(OnSite(kPackageName + ".manifest"), {"gone", 404});
         },
         {kOffer, kBadAnswer}},
        {"signature missing",
         [&] {
             server.Serve(OnSite(kPackageName + ".manifest.sig"), {"gone", 404});
         },
         {kOffer, kBadAnswer}},
        {"package changed after signing",
         [&] {
             std::string changed = kPackage;
             // Changing n to N keeps the length, so comparing sizes cannot find the change; the
             // content has to be checked. The manifest and its signature still match each other,
             // hence kBadPackage and not kBadSignature.
             changed[changed.find("new")] = 'N';
             Publish(Description(kPackageName), changed, release);
         },
         {kOffer, kBadPackage}},
        {"manifest changed after signing",
         [&] {
             ReleaseFiles changed = release;
             // Puts a 1 before the first digit: size=42 would become size=142. The size is now
             // wrong as well, yet the expected box is kBadSignature, so the signature has to be
             // judged before the manifest's contents are used.
             changed.manifest.replace(changed.manifest.find("size="), 5, "size=1");
             Publish(Description(kPackageName), kPackage, changed);
         },
         {kOffer, kBadSignature}},
        {"signature of the wrong size",
         [&] {
             ReleaseFiles changed = release;
             // Drops the first byte, leaving the signature one byte short.
             changed.manifestSignature.erase(0, 1);
             Publish(Description(kPackageName), kPackage, changed);
         },
         {kOffer, kBadSignature}},
        {"only the package signed, as older releases were",
         [&] {
             ReleaseFiles old = release;
             // This signature is genuine and made with the right key, but over the package and not
             // the manifest. It must not be accepted in the manifest signature's place.
             old.manifestSignature = release.packageSignature;
             Publish(Description(kPackageName), kPackage, old);
         },
         {kOffer, kBadSignature}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so each round sets it up again and empties the records of
        // the round before. arrange comes last, so that its fault is not overwritten.
        SetUp();
        t.boxes.shown.clear();
        t.processes.started.clear();
        c.arrange();
        EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_FALSE(PackageStarted());
        EXPECT_EQ(SavedPath(), "");
        // Whatever was downloaded before the failure must be gone again.
        EXPECT_EQ(FolderFiles(), kGameFolder);
    }
}

TEST_F(UpgradeCheckTest, PackageThatCannotStartIsAFailure) {
    // RecordingProcesses returns this for every program except pollr, which still starts for real.
    // The probe therefore succeeds and only the start of the package fails.
    t.processes.startSucceeds = false;
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    // Only the last box matters here, as the offer comes before it.
    EXPECT_EQ(Boxes().back(), kNotStarted);
}

TEST_F(UpgradeCheckTest, LeavingDuringAWaitEndsItAtOnceAndStartsNothing) {
    // A large package served so slowly that its download would take hours, and a probe that
    // never answers, waited for ten minutes.
    const std::string large(1024 * 1024, 'p');
    auto largeRelease = SignWithBuildKey(kPackageName, large);
    // Without the secret key there is no signed release, and the download case could not be
    // arranged.
    ASSERT_TRUE(largeRelease);
    Reply slow{large, 200, Behaviour::Drip};
    slow.dripMs = 10;
    const std::string package = OnSite(kPackageName);
    struct Case {
        std::string name;
        std::function<void()> arrange;
        // Asked before each step; the first true makes the test leave the game.
        std::function<bool()> leaveNow;
        std::vector<Shown> boxes;
    } cases[] = {
        {"the probe wait",
         [&] {
             WriteFile(t.folder.Path("pollr"), "#!/bin/sh\nexit 0\n");
             // 600 seconds, the ten minutes mentioned above.
             t.settings.Write("quintaro", "Impostazioni", "ProbeWait", "600");
         },
         [] { return true; },
         {}},
        {"the package download",
         [&] {
             Publish(Description(kPackageName), large, *largeRelease);
             // Has to follow Publish, which serves the same package at normal speed.
             server.Serve(package, slow);
         },
         [&] {
             // Waits until the server has seen the request for the package, so the game is left
             // during the download and not earlier. The offer has been accepted by then, hence
             // kOffer among the expected boxes.
             auto requests = server.Requests();
             return std::find(requests.begin(), requests.end(), package) != requests.end();
         },
         {kOffer}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left the game, and a game still marked as exited would never reach
        // ExitGame below.
        t.g().exited = false;
        SetUp();
        t.boxes.shown.clear();
        t.processes.started.clear();
        c.arrange();
        t.betweenSteps = [&] {
            // The test of exited keeps ExitGame to one call, although steps may follow before the
            // check has ended.
            if (!t.g().exited && c.leaveNow())
                ExitGame(t.g());
        };
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
        // The callback refers to this round's case, so it is dropped before the loop moves on.
        t.betweenSteps = {};
        // Measured in real time, not on the game's fake clock. Thirty seconds is far below both
        // waits, so passing means the wait was cut short and did not run out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_TRUE(t.g().exited);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_FALSE(PackageStarted());
        EXPECT_EQ(SavedPath(), "");
        EXPECT_EQ(FolderFiles(), kGameFolder);
    }
}

// The check, chosen from the menu, waits for the network in steps of the event loop and keeps
// taking input meanwhile, unlike a rule's pause: the download window's Cancel, pressed as the
// player would, stops the download.
TEST_F(UpgradeCheckTest, TheDownloadWindowTakesItsCancelWhileTheCheckWaits) {
    // A fatal assertion inside a helper returns only from the helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(PublishSlowPackage());
    bool cancelled = false;
    t.betweenSteps = [&] {
        // The window does not exist until the download begins, so each step looks again, and the
        // press is repeated until one is taken.
        if (Form *window = t.g().windows.Find("frmDownload"); window && !cancelled)
            cancelled = Press(t.g(), *window, *window->Find("LblStop"));
    };
    ASSERT_TRUE(ChooseMenuItem(t.g(), t.g().main.mnuUpgrade));
    t.StepUntilEnd();
    t.betweenSteps = {};
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(t.g().windows.Find("frmDownload"), nullptr);
    EXPECT_FALSE(PackageStarted());
    EXPECT_FALSE(t.g().exited);
}

// The menu's handler returns once the check has started; the check waits in steps of the
// event loop, never inside an event, so while a package comes slowly the game's timers tick,
// other windows open, and Cancel ends the download.
TEST_F(UpgradeCheckTest, TheTableRunsOnWhileAPackageComesSlowly) {
    ASSERT_NO_FATAL_FAILURE(PublishSlowPackage());
    Game &g = t.g();
    ASSERT_TRUE(ChooseMenuItem(g, g.main.mnuUpgrade));
    EXPECT_TRUE(g.upgrade.check.Running());
    // Zero means that the menu's event is over although the check is still running.
    EXPECT_EQ(g.eventsUnderWay, 0);
    EXPECT_TRUE(MessageShown(g)); // the wait text, for two seconds of the game's time

    bool messageHidden = false, statisticsShown = false, cancelled = false;
    t.betweenSteps = [&] {
        // Repeated before every step, since a check waiting inside an event would hold up timers
        // and input.
        EXPECT_EQ(g.eventsUnderWay, 0);
        Form *window = g.windows.Find("frmDownload");
        auto requests = server.Requests();
        // Nothing is tried until the window is open and the package has been requested, so that
        // all three actions fall within the download.
        if (!window ||
            std::find(requests.begin(), requests.end(), OnSite(kPackageName)) == requests.end())
            return;
        // One action per step, each only after the one before has succeeded. Cancel is last
        // because it ends the download that the other two need.
        if (!messageHidden) {
            // 2500 ms is past the two seconds of the wait text, so its timer is due. Only the fake
            // clock jumps; the download goes on in real time.
            t.clock.now += 2500;
            RunDueTimers(g, t.clock.now);
            messageHidden = !MessageShown(g);
        } else if (!statisticsShown) {
            statisticsShown =
                ChooseMenuItem(g, g.main.mnuStatistic) && g.windows.Find("FrmStatistic") != nullptr;
        } else if (!cancelled) {
            cancelled = Press(g, *window, *window->Find("LblStop"));
        }
    };
    const auto start = std::chrono::steady_clock::now();
    t.StepUntilEnd();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(messageHidden);
    EXPECT_TRUE(statisticsShown);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(g.windows.Find("frmDownload"), nullptr);
    EXPECT_FALSE(PackageStarted());
    EXPECT_FALSE(g.exited);
    EXPECT_EQ(FolderFiles(), kGameFolder);
}

TEST_F(UpgradeCheckTest, SecondCheckDuringOneIsIgnored) {
    int rounds = 0;
    StepRunner elsewhere;
    bool secondEnded = false;
    t.betweenSteps = [&] {
        // Only the first call acts; later ones just count the round.
        if (rounds++ > 0)
            return;
        // The menu takes the choice, and the check under way goes on alone.
        EXPECT_TRUE(ChooseMenuItem(t.g(), t.g().main.mnuUpgrade));
        // A check started by other means ends at once.
        elsewhere.Start([](OnlineStage &g, bool &ended) -> Task<void> {
            // The game and the flag come in as parameters, not captures: a coroutine's captures
            // live in the lambda object, which is gone after the statement that starts it.
            auto second = CheckForUpgrade(g);
            const bool started = co_await second;
            EXPECT_FALSE(started);
            ended = true;
        }(t.g(), secondEnded));
        // Nobody steps the second runner, so the flag can be set here only if the second check
        // ended within Start, without waiting.
        EXPECT_TRUE(secondEnded);
    };
    // Cancelling the offer ends the first check without a download.
    t.boxes.answers = {BoxAnswer::Cancel};
    ASSERT_TRUE(ChooseMenuItem(t.g(), t.g().main.mnuUpgrade));
    t.StepUntilEnd();
    // Proves that the callback ran, as its expectations would otherwise be skipped unnoticed.
    EXPECT_GT(rounds, 0);
    // Exactly one offer: the second check showed no box of its own.
    EXPECT_EQ(Boxes(), std::vector<Shown>{kOffer});
}

class FinishUpgradeTest : public ::testing::Test {
  protected:
    TestGame t;
    // Gives the game the identity of a program called name and puts an executable file with known
    // contents at its path, so that a copy of it can be recognised.
    void StartAs(const std::string &name) {
        t.g().info.exeName = name;
        t.g().info.exePath = t.folder.Path(name);
        WriteFile(t.g().info.exePath, "new program");
        fs::permissions(t.g().info.exePath, fs::perms::owner_all);
    }
};

TEST_F(FinishUpgradeTest, UpgradeProgramCopiesItselfOverPathStartsItAndEnds) {
    // The mixed case is deliberate: together with the lower-case name in the next test it shows
    // that case does not matter.
    StartAs("UpGrade");
    const std::string installed = t.folder.Path("quintaro");
    WriteFile(installed, "old program");
    // The hand-over takes the place to copy to from this setting.
    t.settings.Write("Quintaro", "Impostazioni", "Path", installed);
    EXPECT_TRUE(FinishUpgrade(t.g())); // this program is to end
    EXPECT_EQ(ReadFile(installed), "new program");
    EXPECT_NE(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::none);
    // The start is recorded but not carried out, as startEverything is off; the file holds plain
    // text and is no real program.
    EXPECT_EQ(t.processes.started, std::vector<std::string>{installed});
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(FinishUpgradeTest, HandOverThatCannotCopyTellsTheUserAndEnds) {
    StartAs("upgrade");
    // Two ways to fail: no path saved at all, and a path whose folder does not exist.
    for (const std::string &path : {std::string(), t.folder.Path("no-such-dir/quintaro")}) {
        t.settings.Write("Quintaro", "Impostazioni", "Path", path);
        t.boxes.shown.clear();
        // True even though nothing was copied: the program is to end after telling the user, not
        // to carry on as a game.
        EXPECT_TRUE(FinishUpgrade(t.g()));
        ASSERT_EQ(t.boxes.shown.size(), 1u);
        EXPECT_EQ(t.boxes.shown[0].text, "Close The Program and repeat the operation");
        EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Critical);
        EXPECT_TRUE(t.processes.started.empty());
    }
}

TEST_F(FinishUpgradeTest, AnyOtherNameStartsNormally) {
    StartAs("quintaro");
    // A path is saved here too, so it is the program's name alone that decides against a
    // hand-over.
    t.settings.Write("Quintaro", "Impostazioni", "Path", t.folder.Path("elsewhere"));
    EXPECT_FALSE(FinishUpgrade(t.g()));
    EXPECT_FALSE(fs::exists(t.folder.Path("elsewhere")));
}

} // namespace
} // namespace quintaro
