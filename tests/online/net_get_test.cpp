// The HTTP fetcher against real servers on 127.0.0.1, through the libcurl port.
#include "curl_internet.h"
#include "http_test_server.h"
#include "language/language_pack.h"
#include "online/net_get.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quintaro {
namespace {

// Byte i depends only on i, so a shorter result is a prefix of a longer one: Repeat(2048) equals
// the first 2048 bytes of Repeat(10000). The cycle of 26 does not divide 2048 (the remainder is
// 20), so a lost or doubled block shifts the letters and shows in a comparison.
std::string Repeat(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char>('a' + i % 26);
    return s;
}

// Records each block that the fetcher reads.
class RecordingInternet : public CurlInternet {
  public:
    using CurlInternet::CurlInternet;
    // Forwards to the real read first, because bytesRead holds its result only afterwards. A
    // failed read and the empty read at the end are recorded too.
    bool ReadFile(NetHandle url, char *buffer, std::size_t size, std::size_t &bytesRead,
                  const NetWaitHook &whileWaiting) override {
        bool ok = CurlInternet::ReadFile(url, buffer, size, bytesRead, whileWaiting);
        blocks.push_back(bytesRead);
        return ok;
    }
    std::vector<std::size_t> blocks;
};

// GoogleTest builds a new fixture for each test, so a stop flag or byte bound set on net does not
// reach the next test. Members are built in the order declared: internet must stay before net,
// which is constructed from it, and the server outlives both.
class NetGetTest : public ::testing::Test {
  protected:
    HttpTestServer server;
    TestFolder folder;
    RecordingInternet internet{NetLimits{2000, 400}};
    CNetGet net{internet, "quintaro-tests"};

    void SetUp() override { net.Init(); }
    std::string Target() const { return folder.Path("target.bin"); }
};

TEST_F(NetGetTest, FileHoldsExactlyTheBodyReadInBlocksWithKilobyteLabels) {
    const std::string body = Repeat(5000);
    server.Serve("/five", {body});
    std::vector<std::string> labels;
    WriteFile(Target(), std::string(12000, 'Z')); // a longer old file is replaced
    ASSERT_TRUE(net.ReadUrl(server.Url("/five"), Target(), [&](double, const std::string &caption) {
        labels.push_back(caption);
    }));
    EXPECT_EQ(net.sLastError, "");
    EXPECT_EQ(ReadFile(Target()), body);
    // 5000 = 2048 + 2048 + 904; the read of 0 bytes is what ends the body.
    EXPECT_EQ(internet.blocks, (std::vector<std::size_t>{2048, 2048, 904, 0}));
    // The running total divided by 1024, not rounded: 2048 gives 2, 4096 gives 4, 5000 gives
    // 4.8828125. The empty read adds nothing, so the last label comes twice.
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "4", "4.8828125", "4.8828125"}));
}

TEST_F(NetGetTest, ErrorStatusFailsAndLeavesTheOldFile) {
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        server.Serve("/bad", {"error page", status});
        WriteFile(Target(), "old content");
        // Cleared so that the check below sees this round's text and not one left by the round
        // before.
        net.sLastError.clear();
        EXPECT_FALSE(net.ReadUrl(server.Url("/bad"), Target()));
        EXPECT_EQ(net.sLastError,
                  "The server answered with HTTP status " + std::to_string(status) + ".");
        EXPECT_EQ(ReadFile(Target()), "old content");
    }
}

TEST_F(NetGetTest, UrlThatCannotBeOpenedKeepsAnOldFileAndCreatesAMissingOne) {
    const std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    WriteFile(Target(), "old content");
    EXPECT_FALSE(net.ReadUrl(url, Target()));
    EXPECT_EQ(net.sLastError, "The attempt to connect to the server failed.");
    EXPECT_EQ(ReadFile(Target()), "old content");

    const std::string missing = folder.Path("missing.bin");
    EXPECT_FALSE(net.ReadUrl(url, missing));
    // An empty string means that the file now exists with no content; ReadFile would give
    // "<missing>" for an absent one.
    EXPECT_EQ(ReadFile(missing), "");
}

// Failures before the response: the open fails and the result is false.
TEST_F(NetGetTest, OpenFailuresGiveTheirTexts) {
    server.Serve("/reset", {"x", 200, Behaviour::Reset});
    // The server sends no byte here, so the failure comes from the client's own time limit.
    server.Serve("/silent", {"x", 200, Behaviour::StallHeaders});
    // The last three cases need no server: names under .invalid are reserved and do not resolve,
    // the ftp scheme is refused, and the bracket of the IPv6 address is never closed.
    struct Case {
        std::string url, text;
    } cases[] = {
        {server.Url("/reset"), "The connection with the server has been reset."},
        {server.Url("/silent"), "The request has timed out."},
        {"http://no-such-host.invalid/", "The server name could not be resolved."},
        {"ftp://127.0.0.1/file", "The URL scheme could not be recognized, or is not supported."},
        {"http://[::1/", "The URL is invalid."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        net.sLastError.clear();
        EXPECT_FALSE(net.ReadUrl(c.url, Target()));
        EXPECT_EQ(net.sLastError, c.text);
    }
}

// Failures while the body arrives: the transfer ends, the result is true, and the error text
// tells the caller that the file is incomplete.
TEST_F(NetGetTest, BrokenBodiesEndWithAnErrorText) {
    const std::string body = Repeat(6000);
    server.Serve("/stall", {body, 200, Behaviour::StallBody});
    server.Serve("/early", {body, 200, Behaviour::CloseEarly});
    struct Case {
        std::string path, text;
    } cases[] = {{"/stall", "The request has timed out."},
                 {"/early", "The connection with the server has been terminated."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        net.sLastError.clear();
        EXPECT_TRUE(net.ReadUrl(server.Url(c.path), Target()));
        EXPECT_EQ(net.sLastError, c.text);
        // Both behaviours send half of the 6000 bytes. 3000 is one full block and 952 bytes more,
        // so the incomplete block must reach the file as well.
        EXPECT_EQ(ReadFile(Target()), body.substr(0, 3000));
    }
}

TEST_F(NetGetTest, StopIsSeenAtTheNextBlockAndKeepsWhatWasWritten) {
    server.Serve("/big", {Repeat(10000)});
    net.SetStatusWindow([&](const std::string &text) {
        // The text carries the running total, so it matches after the first block only, and the
        // stop is requested from inside the running ReadUrl.
        if (text == "Reading Url: 2048 bytes read")
            net.StopMe();
    });
    EXPECT_FALSE(net.ReadUrl(server.Url("/big"), Target()));
    // A stop returns false with no error text, which sets it apart from a failure.
    EXPECT_EQ(net.sLastError, "");
    EXPECT_EQ(ReadFile(Target()), Repeat(2048));
    // The flag stays: a later read of the same object stops at its first block.
    EXPECT_FALSE(net.ReadUrl(server.Url("/big"), Target()));
    // The 2048 bytes of the first run are gone: the target is emptied even when the stop flag is
    // already set.
    EXPECT_EQ(ReadFile(Target()), "");
}

TEST_F(NetGetTest, BodyBeyondTheBoundFails) {
    server.Serve("/big", {Repeat(10000)});
    // The server announces the full 10000 bytes correctly, so the same error text also covers a
    // body that merely exceeds this bound.
    net.SetMaxBytes(5000);
    EXPECT_FALSE(net.ReadUrl(server.Url("/big"), Target()));
    EXPECT_EQ(net.sLastError, "The download is larger than announced.");
}

TEST_F(NetGetTest, UnwritableTargetIsARuntimeFailure) {
    server.Serve("/five", {Repeat(5000)});
    // The parent folder does not exist, so the target cannot be created although the server would
    // answer normally.
    EXPECT_FALSE(net.ReadUrl(server.Url("/five"), folder.Path("no-such-dir/file")));
    EXPECT_NE(net.sLastError.find("Cannot open"), std::string::npos);
}

// Uses no fixture, because SetUp there has already called Init.
TEST(NetGetInit, WithoutAnAgentUsesTheProgramName) {
    CurlInternet internet;
    CNetGet net(internet, "quintaro");
    net.Init();
    EXPECT_TRUE(net.IsOpen());
    EXPECT_EQ(net.UserAgent(), "quintaro");
    // A second Init without Term in between replaces the agent.
    net.Init("other agent");
    EXPECT_EQ(net.UserAgent(), "other agent");
    net.Term();
    EXPECT_FALSE(net.IsOpen());
}

TEST(TranslateErrorCode, TableTextsAndTheRest) {
    EXPECT_EQ(CNetGet::TranslateErrorCode(12007), "The server name could not be resolved.");
    EXPECT_EQ(CNetGet::TranslateErrorCode(12036),
              "The request failed because the handle already exists.");
    // 12032 and 12035 lie between numbers that have texts and 12037 directly follows one, so a
    // plain range check would not give these results.
    for (int code : {0, -1, 12032, 12035, 12000, 12037, 12153})
        EXPECT_EQ(CNetGet::TranslateErrorCode(code), "Error details not available.") << code;
}

// Every error number that the adapters report names its reason, in each shipped pack.
TEST(TranslateErrorCode, EveryReportedNumberHasATextInEveryPack) {
    // The names are listed by hand: a further pack is checked only once it is added here.
    const std::string packs[] = {"English", "Italiano"};
    for (const auto &name : packs) {
        std::ifstream in(std::string(LANGUAGE_PACKS_DIR) + "/" + name + ".res");
        std::stringstream text;
        text << in.rdbuf();
        LanguageTable pack;
        ASSERT_TRUE(pack.Replace(ParseLanguagePack(text.str()))) << name;
        for (int code : {net_error::kTimeout, net_error::kInternalError, net_error::kInvalidUrl,
                         net_error::kUnrecognizedScheme, net_error::kNameNotResolved,
                         net_error::kOperationCancelled, net_error::kIncorrectHandleType,
                         net_error::kCannotConnect, net_error::kConnectionAborted,
                         net_error::kConnectionReset, net_error::kSecureFailure,
                         net_error::kInvalidServerResponse, net_error::kRedirectFailed}) {
            // Without this check, a number that falls to the "NetNone" key would pass on that
            // key's text alone.
            EXPECT_NE(CNetGet::ErrorCodeKey(code), "NetNone") << code;
            EXPECT_FALSE(pack.GetText(CNetGet::ErrorCodeKey(code)).empty()) << name << code;
        }
    }
}

} // namespace
} // namespace quintaro
