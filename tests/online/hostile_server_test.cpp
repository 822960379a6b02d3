// The upgrade check against servers that misbehave on purpose: each case ends with its
// message within its bounds, starts nothing and leaves no file behind.
#include "online/upgrade.h"
#include "upgrade_fixture.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace quintaro {
namespace {

const std::set<std::string> kGameFolder{"pollr", "pollr.url"};
const Shown kTooLarge{"The download is larger than announced.", BoxIcon::Critical};
const Shown kTimedOut{"The request has timed out.", BoxIcon::Critical};
const Shown kHugeHeaders{
    "The server's answer could not be read: its headers are malformed or too large.",
    BoxIcon::Critical};
const Shown kRedirectRefused{
    "The server sent the request on to an address the game does not follow.", BoxIcon::Critical};
const Shown kSecureFailure{"The secure connection to the server failed: it could not be set up "
                           "or its certificate is not trusted.",
                           BoxIcon::Critical};

// Runs the upgrade check under request limits of a few seconds, so that a server which would go on
// without end is cut off quickly. The helpers build replies that only a limit on size or on time
// can stop.
class HostileServerTest : public UpgradeCheckTest {
  protected:
    void SetUp() override {
        UpgradeCheckTest::SetUp();
        // Every request may take from 1 to 2 seconds; the idle limit of the tests is 0.4 s.
        t.settings.Write("quintaro", "Impostazioni", "RequestFloorSeconds", "1");
        t.settings.Write("quintaro", "Impostazioni", "RequestCeilingSeconds", "2");
    }
    // This reply goes out without a Content-Length and its 4096 bytes repeat for as long as the
    // client reads, so the client's own size limit has to end it.
    Reply Endless() { return {std::string(4096, 'e'), 200, Behaviour::Endless}; }
    // A pause of 50 ms follows each byte, headers included. That is well under the idle limit of
    // 0.4 s, so the limit on the whole request has to end it. In the ceiling of 2 s about 40 bytes
    // arrive, fewer than the headers alone.
    Reply Drip(const std::string &body) {
        Reply drip{body, 200, Behaviour::Drip};
        drip.dripMs = 50;
        return drip;
    }
    bool Requested(const std::string &path) {
        auto requests = server.Requests();
        return std::find(requests.begin(), requests.end(), path) != requests.end();
    }
};

TEST_F(HostileServerTest, EachCaseEndsWithItsMessageStartsNothingAndLeavesNoFile) {
    HttpTestServer otherPort, plain;
    // This server holds a proper description, so a client that followed the redirect would go on
    // to the offer instead of failing for some other reason.
    otherPort.Serve(DescriptionPath(), {Description(kPackageName)});
    // The old package has a genuine signature of its own, so its row tests that a signature made
    // for 1.1.0 does not pass for the newer version the description names.
    auto oldRelease = SignWithBuildKey("quintaro_1_1_0.run", "#!/bin/sh\necho old version\n");
    ASSERT_TRUE(oldRelease);
    struct Case {
        std::string name;
        std::function<void()> arrange;
        // The boxes in the order they appear. A list that begins with kOffer means that the
        // description was accepted and the failure came in a later download.
        std::vector<Shown> boxes;
    } cases[] = {
        {"endless description", [&] { server.Serve(DescriptionPath(), Endless()); }, {kTooLarge}},
        {"description one byte at a time",
         [&] { server.Serve(DescriptionPath(), Drip(Description(kPackageName))); },
         {kTimedOut}},
        {"huge headers",
         [&] {
             server.Serve(DescriptionPath(), {"", 200, Behaviour::HugeHeaders});
         },
         {kHugeHeaders}},
        {"redirect loop",
         [&] { server.Serve(DescriptionPath(), Redirect(server.Url(DescriptionPath()))); },
         {kRedirectRefused}},
        {"redirect to a local file",
         [&] { server.Serve(DescriptionPath(), Redirect("file:///etc/passwd")); },
         {kRedirectRefused}},
        {"redirect to another port",
         [&] { server.Serve(DescriptionPath(), Redirect(otherPort.Url(DescriptionPath()))); },
         {kRedirectRefused}},
        {"absurd size announced",
         [&] { Publish(Description(kPackageName, "9000000000000000"), kPackage, release); },
         {kBadAnswer}},
        {"size beyond any number announced",
         [&] { Publish(Description(kPackageName, "1e300"), kPackage, release); },
         {kBadAnswer}},
        {"endless signature",
         [&] { server.Serve(OnSite(kPackageName + ".manifest.sig"), Endless()); },
         {kOffer, kBadAnswer}},
        {"endless manifest",
         [&] { server.Serve(OnSite(kPackageName + ".manifest"), Endless()); },
         {kOffer, kBadAnswer}},
        {"endless package",
         [&] { server.Serve(OnSite(kPackageName), Endless()); },
         {kOffer, kTooLarge}},
        {"package one byte at a time",
         [&] { server.Serve(OnSite(kPackageName), Drip(kPackage)); },
         {kOffer, kTimedOut}},
        {"package longer than its Content-Length",
         [&] {
             // Half the length is announced, so the client can take the first half as a complete
             // transfer without a network error, and the check of the package has to refuse it.
             server.Serve(OnSite(kPackageName), {kPackage, 200, Behaviour::LongerThanSaid});
         },
         {kOffer, kBadPackage}},
        {"package shorter than its Content-Length",
         [&] {
             server.Serve(OnSite(kPackageName), {kPackage, 200, Behaviour::CloseEarly});
         },
         {kOffer, {"The connection with the server has been terminated.", BoxIcon::Critical}}},
        {"older package replayed under a newer version",
         [&] { Publish(Description(kPackageName), "#!/bin/sh\necho old version\n", *oldRelease); },
         {kOffer, kBadSignature}},
        {"plain answer to a secure request",
         [&] {
             // The bytes go out without waiting for a request, since a TLS greeting is not
             // expected to hold the blank line that the server otherwise reads up to.
             plain.SendBeforeTheRequest("HTTP/1.1 400 Bad Request\r\n\r\n");
             std::string secure = plain.Url("/");
             secure.replace(0, secure.find(':'), "https");
             t.settings.Write("quintaro", "Impostazioni", "Server", secure);
         },
         {kSecureFailure}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once for the whole test, so each row repeats it. It comes
        // before arrange because a row such as the endless signature replaces one file and needs
        // the rest of the release in place.
        SetUp();
        t.boxes.shown.clear();
        t.processes.started.clear();
        c.arrange();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
        // A generous bound: the probe, and each request within its ceiling of 2 s.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_FALSE(PackageStarted());
        EXPECT_EQ(SavedPath(), "");
        EXPECT_EQ(FolderFiles(), kGameFolder);
    }
}

// The reason is told in the player's language, and in English where the pack lacks it.
TEST_F(HostileServerTest, TheReasonIsToldInThePlayersLanguage) {
    server.Serve(DescriptionPath(), Redirect("file:///etc/passwd"));
    // The pack has a text for the refused redirect but none for the huge headers, so the second
    // check below falls back to English.
    t.SetTexts({{"Net12156", "Il server ha rimandato altrove."}});
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    EXPECT_EQ(Boxes(),
              (std::vector<Shown>{{"Il server ha rimandato altrove.", BoxIcon::Critical}}));

    t.boxes.shown.clear();
    server.Serve(DescriptionPath(), {"", 200, Behaviour::HugeHeaders});
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    EXPECT_EQ(Boxes(), std::vector<Shown>{kHugeHeaders});
}

TEST_F(HostileServerTest, AbsurdSizeIsRefusedBeforeAnyDownload) {
    Publish(Description(kPackageName, "9000000000000000"), kPackage, release);
    // An answer stands ready, so if an offer did appear it would be accepted and the requests
    // checked below would show up.
    t.boxes.answers = {BoxAnswer::Ok};
    EXPECT_FALSE(t.Run(CheckForUpgrade(t.g())));
    EXPECT_FALSE(Requested(OnSite(kPackageName + ".manifest")));
    EXPECT_FALSE(Requested(OnSite(kPackageName)));
}

// Each row gives the first address of a chain, the one that redirects and its target. The allowed
// targets keep the port or use the default one of their scheme: 8080 to 9090 is refused, 8080 to
// https without a port is not. The fourth row shows that a step down from https is refused even
// when the chain began with http.
TEST(RedirectPolicy, HttpsStaysHttpsAndPortsStayPut) {
    struct Case {
        const char *start, *from, *to;
        bool allowed;
    } cases[] = {
        {"https://a.example/x", "https://a.example/x", "https://b.example/y", true},
        {"https://a.example/x", "https://a.example/x", "http://a.example/x", false},
        {"http://a.example/x", "http://a.example/x", "https://a.example/x", true},
        {"http://a.example/x", "https://a.example/x", "http://a.example/x", false},
        {"http://a.example:8080/x", "http://a.example:8080/x", "http://b.example:8080/y", true},
        {"http://a.example:8080/x", "http://a.example:8080/x", "http://b.example:9090/y", false},
        {"http://a.example:8080/x", "http://a.example:8080/x", "https://b.example/y", true},
        {"http://a.example/x", "http://a.example/x", "http://a.example:22/x", false},
        {"https://a.example/x", "https://a.example/x", "https://a.example:80/x", false},
        {"http://a.example/x", "http://a.example/x", "file:///etc/passwd", false},
        {"http://a.example/x", "http://a.example/x", "ftp://a.example/x", false},
        {"http://a.example/x", "http://a.example/x", "not a url", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RedirectAllowed(c.start, c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

} // namespace
} // namespace quintaro
