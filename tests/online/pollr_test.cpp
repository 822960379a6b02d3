// pollr run for real, from a folder of its own, against a listening and a closed port.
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
    std::string ClosedUrl() { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"; }
};

TEST_F(PollrTest, AnsweringAddressLeavesOnlyPollronAndRemovesAStaleOff) {
    server.Serve("/", {"home"});
    WriteFile(folder.Path("pollroff"), "stale");
    RunAndWait(pollr, {server.Url("/")});
    EXPECT_EQ(Marker("pollron"), "X\r\n");
    EXPECT_EQ(Marker("pollroff"), "<missing>");
}

TEST_F(PollrTest, AnyHttpAnswerCountsAsOpened) {
    RunAndWait(pollr, {server.Url("/nothing-here")}); // answered with 404
    EXPECT_EQ(Marker("pollron"), "X\r\n");
}

TEST_F(PollrTest, UnreachableAddressesLeaveOnlyPollroffAndRemoveAStaleOn) {
    for (const std::string &url : {ClosedUrl(), std::string("http://nowhere.invalid/")}) {
        SCOPED_TRACE(url);
        WriteFile(folder.Path("pollron"), "stale");
        RunAndWait(pollr, {url});
        EXPECT_EQ(Marker("pollroff"), "X\r\n");
        EXPECT_EQ(Marker("pollron"), "<missing>");
    }
}

TEST_F(PollrTest, WithoutArgumentTheAddressFileBesideItIsUsed) {
    server.Serve("/probe", {"ok"});
    WriteFile(folder.Path("pollr.url"), "  " + server.Url("/probe") + "\r\n");
    RunAndWait(pollr, {});
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/probe"});
    EXPECT_EQ(Marker("pollron"), "X\r\n");

    // An argument wins over the file.
    RunAndWait(pollr, {ClosedUrl()});
    EXPECT_EQ(Marker("pollroff"), "X\r\n");
}

} // namespace
