// pollr run for real, from a folder of its own, against a listening and a closed port; its
// answers go to the folder it is told.
#include "http_test_server.h"
#include "run_and_wait.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PollrTest : public ::testing::Test {
  protected:
    TestFolder folder;
    HttpTestServer server;
    std::string pollr = folder.Path("pollr");

    void SetUp() override { std::filesystem::copy_file(POLLR_PATH, pollr); }
    std::string Marker(const char *name) { return ReadFile(folder.Path(name)); }
    // pollr told to answer into the test's folder.
    int Probe(std::vector<std::string> arguments, const std::vector<std::string> &env = {},
              std::string *out = nullptr) {
        arguments.insert(arguments.begin(), {"--markers", folder.Root()});
        return RunAndWait(pollr, arguments, env, "", out);
    }
    std::string ClosedUrl() { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"; }
};

TEST_F(PollrTest, AnsweringAddressLeavesOnlyPollronAndRemovesAStaleOff) {
    server.Serve("/", {"home"});
    WriteFile(folder.Path("pollroff"), "stale");
    Probe({server.Url("/")});
    EXPECT_EQ(Marker("pollron"), "X\r\n");
    EXPECT_EQ(Marker("pollroff"), "<missing>");
}

TEST_F(PollrTest, AnyHttpAnswerCountsAsOpened) {
    Probe({server.Url("/nothing-here")}); // answered with 404
    EXPECT_EQ(Marker("pollron"), "X\r\n");
}

TEST_F(PollrTest, UnreachableAddressesLeaveOnlyPollroffAndRemoveAStaleOn) {
    for (const std::string &url : {ClosedUrl(), std::string("http://nowhere.invalid/")}) {
        SCOPED_TRACE(url);
        WriteFile(folder.Path("pollron"), "stale");
        Probe({url});
        EXPECT_EQ(Marker("pollroff"), "X\r\n");
        EXPECT_EQ(Marker("pollron"), "<missing>");
    }
}

TEST_F(PollrTest, WithoutArgumentTheAddressFileBesideItIsUsed) {
    server.Serve("/probe", {"ok"});
    WriteFile(folder.Path("pollr.url"), "  " + server.Url("/probe") + "\r\n");
    Probe({});
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/probe"});
    EXPECT_EQ(Marker("pollron"), "X\r\n");

    // An argument wins over the file.
    Probe({ClosedUrl()});
    EXPECT_EQ(Marker("pollroff"), "X\r\n");
}

TEST_F(PollrTest, WithoutMarkerFolderTheAnswerGoesToTheUsersRuntimeFolderNotBesideIt) {
    server.Serve("/", {"home"});
    RunAndWait(pollr, {server.Url("/")}, {"XDG_RUNTIME_DIR=" + folder.Path("run")});
    EXPECT_EQ(Marker("run/quintaro/pollron"), "X\r\n");
    EXPECT_EQ(Marker("pollron"), "<missing>");
    // Without a runtime folder, the user's cache.
    RunAndWait(pollr, {server.Url("/")},
               {"XDG_RUNTIME_DIR=", "XDG_CACHE_HOME=" + folder.Path("cache")});
    EXPECT_EQ(Marker("cache/quintaro/pollron"), "X\r\n");
}

// Without a runtime folder and without a usable home (HOME relative) there is no folder for
// the answer: nothing is written, not even relative to the folder pollr runs in.
TEST_F(PollrTest, WithoutAUsableHomeNothingIsWritten) {
    server.Serve("/", {"home"});
    const std::string working = folder.Path("working");
    std::filesystem::create_directory(working);
    EXPECT_EQ(RunAndWait(pollr, {server.Url("/")},
                         {"HOME=home", "XDG_RUNTIME_DIR=", "XDG_CACHE_HOME=cache"}, "", nullptr,
                         working),
              1);
    EXPECT_EQ(std::filesystem::directory_iterator(working), std::filesystem::directory_iterator());
    EXPECT_EQ(server.Requests().size(), 0U) << "no answer can be left, so nothing is asked";
}

TEST_F(PollrTest, HelpAndVersionPrintOnStandardOutputAndUnknownOptionsAreRefused) {
    std::string out;
    EXPECT_EQ(RunAndWait(pollr, {"--help"}, {}, "", &out), 0);
    EXPECT_NE(out.find("usage: pollr"), std::string::npos) << out;
    out.clear();
    EXPECT_EQ(RunAndWait(pollr, {"--version"}, {}, "", &out), 0);
    EXPECT_EQ(out, "pollr " QUINTARO_VERSION "\n");
    out.clear();
    EXPECT_EQ(RunAndWait(pollr, {"--markers", folder.Root(), "--frobnicate"}, {}, "", &out), 2);
    EXPECT_EQ(out, "") << "usage goes to standard error";
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(Marker("pollroff"), "<missing>");
}

} // namespace
