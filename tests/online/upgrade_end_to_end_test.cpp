// The whole upgrade through quintaro-cli: the offer, the signed manifest, the download, the
// package checked and started, and the hand-over of the program that the package starts as
// "upgrade".
#include "http_test_server.h"
#include "release_signing.h"
#include "run_and_wait.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kPackageName = "quintaro_9_0_0.run";

// A package as a release would make it: it places the new program as "upgrade" in the game
// folder and starts it. It runs from the user's download folder.
std::string Package(const std::string &gameFolder) {
    return "#!/bin/sh\n"
           "d='" +
           gameFolder +
           "'\n"
           "echo ran > \"$d/package-ran\"\n"
           "cp \"$d/new-build\" \"$d/upgrade\" && exec \"$d/upgrade\" --folder \"$d\"\n";
}

class UpgradeEndToEnd : public ::testing::Test {
  protected:
    TestFolder game;
    TestFolder user; // the player's XDG folders
    HttpTestServer server;
    const std::string packageScript = Package(game.Root());

    void SetUp() override {
        if (!BuildKeyAvailable())
            GTEST_SKIP() << "this build trusts an outside key; packages cannot be signed here";
        fs::create_directories(game.Path("Language"));
        WriteFile(game.Path("Language/English.res"),
                  "WITPL;Please wait\r\nperef;No connection\r\nVERU1;Installed:\r\n"
                  "VERU2;Offered:\r\nVERU3;Upgrade now?\r\nVERU4;Starting the new version\r\n"
                  "VERU5;No newer version\r\nVERU6;Upgrade failed\r\n");
        fs::copy_file(POLLR_PATH, game.Path("pollr"));
        WriteFile(game.Path("pollr.url"), server.Url("/") + "\n");
        fs::copy_file(CLI_PATH, game.Path("new-build"));
        // The copies of the driver in this folder play through the module beside them.
        fs::copy_file(CLI_PLAY_MODULE_PATH, game.Path("quintaro-cli-play.so"));
        fs::create_directories(game.Path("config/quintaro"));
        WriteFile(game.Path("config/quintaro/quintaro.ini"),
                  "[Impostazioni]\nServer=" + server.Url("") + "\n");

        auto release = SignWithBuildKey(kPackageName, packageScript);
        ASSERT_TRUE(release);
        server.Serve("/", {"home"});
        server.Serve("/software/Quintaro/upgrade.txt",
                     {"[Quintaro]\nVer=" + kPackageName + "\nMessage=Better cards\nDim=1\n"});
        server.Serve("/software/quintaro/" + kPackageName, {packageScript});
        server.Serve("/software/quintaro/" + kPackageName + ".manifest", {release->manifest});
        server.Serve("/software/quintaro/" + kPackageName + ".manifest.sig",
                     {release->manifestSignature});
    }

    std::string RunUpgradeMenu() {
        std::string out;
        RunAndWait(CLI_PATH, {"--folder", game.Root(), "--cmdline", "S"},
                   {"XDG_CONFIG_HOME=" + game.Path("config"),
                    "XDG_CACHE_HOME=" + user.Path("cache"), "XDG_RUNTIME_DIR=" + user.Path("run")},
                   "answer ok\nmenu mnuUpgrade\ndump\n", &out);
        return out;
    }

    // The package and the programs it starts run on their own: wait for their traces.
    bool EventuallyFile(const std::string &path, const std::string &content) {
        for (int i = 0; i < 200 && ReadFile(path) != content; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return ReadFile(path) == content;
    }
};

TEST_F(UpgradeEndToEnd, AcceptedUpgradeRunsThePackageAndTheHandOverInstallsTheNewProgram) {
    // The game ends once it has started the package, so the script's dump never comes.
    RunUpgradeMenu();
    const std::string package = "/software/quintaro/" + kPackageName;
    auto requests = server.Requests();
    for (const std::string &path : {std::string("/software/Quintaro/upgrade.txt"),
                                    package + ".manifest", package + ".manifest.sig", package})
        EXPECT_NE(std::find(requests.begin(), requests.end(), path), requests.end()) << path;
    EXPECT_TRUE(EventuallyFile(game.Path("package-ran"), "ran\n"));
    // The hand-over copies the program started as "upgrade" over "Path": the game's
    // program file in its folder.
    EXPECT_TRUE(EventuallyFile(game.Path("quintaro"), ReadFile(CLI_PATH)));
}

TEST_F(UpgradeEndToEnd, ChangedPackageStartsNothing) {
    std::string changed = packageScript;
    changed[changed.find("ran")] = 'R';
    server.Serve("/software/quintaro/" + kPackageName, {changed});
    const std::string out = RunUpgradeMenu();
    EXPECT_NE(out.find("Upgrade failed"), std::string::npos) << out;
    EXPECT_EQ(out.find("Starting the new version"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(user.Path("cache/quintaro/" + kPackageName)));
    EXPECT_FALSE(fs::exists(game.Path("package-ran")));
}

} // namespace
