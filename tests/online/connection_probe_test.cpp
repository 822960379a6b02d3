// Asking pollr, for real, whether the web can be reached.
#include "http_test_server.h"
#include "online/connection_probe.h"
#include "test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quintaro {
namespace {

// Each test gets its own server and game. betweenSteps counts the rounds that the game makes while
// a check is running, which is how a test can tell waiting from blocking.
class ConnectionProbeTest : public ::testing::Test {
  protected:
    HttpTestServer server;
    TestGame t;
    int eventRounds = 0;
    void SetUp() override {
        server.Serve("/", {"home"});
        t.betweenSteps = [&] { ++eventRounds; };
    }
    bool NoMarkers() {
        return !t.files.IsFile(t.folder.Path("pollron")) &&
               !t.files.IsFile(t.folder.Path("pollroff"));
    }
};

TEST_F(ConnectionProbeTest, ReachableAddressAnswersTrueWhileTheTableRuns) {
    t.InstallPollr(server.Url("/"));
    // This marker is left from before the run, so the true answer has to come from the new probe,
    // and the old file must be gone afterwards too.
    WriteFile(t.folder.Path("pollroff"), "X\r\n");
    EXPECT_TRUE(t.Run(CheckConnection(t.g(), "")));
    EXPECT_TRUE(NoMarkers());
    EXPECT_GT(eventRounds, 0);
    EXPECT_EQ(t.processes.started, std::vector<std::string>{t.folder.Path("pollr")});
}

TEST_F(ConnectionProbeTest, UnreachableAddressAnswersFalseAndAStaleOnDoesNotCount) {
    t.InstallPollr("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    WriteFile(t.folder.Path("pollron"), "X\r\n");
    EXPECT_FALSE(t.Run(CheckConnection(t.g(), "")));
    EXPECT_TRUE(NoMarkers());
}

TEST_F(ConnectionProbeTest, ArgumentIsPassedToPollr) {
    t.InstallPollr("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    // The installed address is a closed port, so only the address given as argument can produce a
    // true answer.
    EXPECT_TRUE(t.Run(CheckConnection(t.g(), server.Url("/"))));
}

TEST_F(ConnectionProbeTest, WithoutPollrTheAnswerIsFalseAndMarkersAreGone) {
    WriteFile(t.folder.Path("pollron"), "X\r\n");
    EXPECT_FALSE(t.Run(CheckConnection(t.g(), "")));
    EXPECT_TRUE(NoMarkers());
    EXPECT_TRUE(t.processes.started.empty());
}

TEST_F(ConnectionProbeTest, ProbeThatNeverAnswersCountsAsNoConnectionAfterTheWait) {
    // exec replaces the shell, so the started process is the one that sleeps. It writes no marker.
    WriteFile(t.folder.Path("pollr"), "#!/bin/sh\nexec sleep 3\n");
    // Without the execute permission the script could not be started, and the wait would go
    // untested.
    std::filesystem::permissions(t.folder.Path("pollr"), std::filesystem::perms::owner_all);
    t.settings.Write("quintaro", "Impostazioni", "ProbeWait", "1");
    EXPECT_FALSE(t.Run(CheckConnection(t.g(), "")));
    EXPECT_TRUE(NoMarkers());
}

} // namespace
} // namespace quintaro
