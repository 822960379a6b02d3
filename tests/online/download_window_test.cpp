// The download window: percentage or kilobytes, the bar, Cancel.
#include "http_test_server.h"
#include "model/form.h"
#include "online/download_window.h"
#include "test_game.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quintaro {
namespace {

// Far more room than any download of these tests needs.
constexpr DownloadLimits kRoomy{1 << 20, 60000};

class DownloadWindowTest : public ::testing::Test {
  protected:
    HttpTestServer server;
    TestGame t;
    std::string Target() { return t.folder.Path("file.bin"); }
    void SetUp() override {
        t.SetTexts({{"WITPL", "Please wait"}, {"upgra", "Aggiornamento"}, {"DlCan", "Annulla"}});
        server.Serve("/2560", {std::string(2560, 'x')});
    }
    std::vector<std::string> Painted() { return t.screen.painted; }
};

TEST_F(DownloadWindowTest, PercentOfTheAnnouncedSizeAndAHalfBar) {
    std::string shownCaption;
    t.betweenSteps = [&] {
        if (Form *w = t.g().windows.Find("frmDownload"))
            shownCaption = w->caption + "|" + (*w)[*w->Find("LblStop")].caption;
    };
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), server.Url("/2560"), Target(), 5, kRoomy)), "");
    EXPECT_EQ(shownCaption, "Aggiornamento|Annulla") << "the window speaks the pack's language";
    EXPECT_EQ(Painted(), (std::vector<std::string>{"Lblprimopiano_o=Please wait",
                                                   "Lblprimopiano_o=40%", "LblBarra.width=1584",
                                                   "Lblprimopiano_o=50%", "LblBarra.width=1980",
                                                   "Lblprimopiano_o=50%", "LblBarra.width=1980"}));
    EXPECT_EQ(t.g().windows.Find("frmDownload"), nullptr);
    EXPECT_EQ(ReadFile(Target()), std::string(2560, 'x'));
}

TEST_F(DownloadWindowTest, WithoutASizeAFullBarAndWholeKilobytes) {
    // A negative width means not seen yet, so the hook keeps the first width it finds and later
    // rounds leave it alone.
    int barWidth = -1;
    t.betweenSteps = [&] {
        if (Form *w = t.g().windows.Find("frmDownload"); w && barWidth < 0)
            barWidth = (*w)[*w->Find("LblBarra")].width;
    };
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), server.Url("/2560"), Target(), 0, kRoomy)), "");
    // With an announced size of 0 there is nothing to divide by, so the bar has its full width
    // from the start.
    EXPECT_EQ(barWidth, 3960);
    // 2.5 kilobytes round to the even 2.
    EXPECT_EQ(Painted(), (std::vector<std::string>{"Lblprimopiano_o=Please wait",
                                                   "Lblprimopiano_o=2 Kb", "Lblprimopiano=2 Kb",
                                                   "Lblprimopiano_o=2 Kb", "Lblprimopiano=2 Kb",
                                                   "Lblprimopiano_o=2 Kb", "Lblprimopiano=2 Kb"}));
}

TEST_F(DownloadWindowTest, CancelReturnsAnErrorAndKeepsThePartialFile) {
    // Half the body comes at once, then nothing: the transfer waits for the rest on its own
    // thread while the window shows what came.
    server.Serve("/big", {std::string(8192, 'y'), 200, Behaviour::StallBody});
    // Cancelled once the whole first half is shown: it may come in more than one block.
    t.betweenSteps = [&] {
        Form *w = t.g().windows.Find("frmDownload");
        if (w && (*w)[*w->Find("Lblprimopiano")].caption == "50%")
            DownloadLblStopClick(t.g());
    };
    EXPECT_NE(t.Run(DownloadWithProgress(t.g(), server.Url("/big"), Target(), 8, kRoomy)), "");
    EXPECT_EQ(t.g().windows.Find("frmDownload"), nullptr);
    EXPECT_EQ(ReadFile(Target()), std::string(4096, 'y'));

    // The next download has a fetcher of its own that no earlier Cancel reaches.
    t.betweenSteps = {};
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), server.Url("/2560"), Target(), 5, kRoomy)), "");
    EXPECT_EQ(ReadFile(Target()), std::string(2560, 'x'));
}

TEST_F(DownloadWindowTest, FailuresReturnTheFetcherText) {
    // No reply is stored for this path, so the server falls back to its 404.
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), server.Url("/missing"), Target(), 5, kRoomy)),
              "The server answered with HTTP status 404.");
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), "http://nothing.invalid/", Target(), 5, kRoomy)),
              "The server name could not be resolved.");
    EXPECT_EQ(t.g().windows.Find("frmDownload"), nullptr);
}

TEST_F(DownloadWindowTest, BodyBeyondItsLimitFails) {
    // The body of 3 MiB is far above the limit of 5000 bytes, while the time limit is left wide,
    // so the size alone decides the outcome.
    server.Serve("/huge", {std::string(3 * 1024 * 1024, 'z')});
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), server.Url("/huge"), Target(), 5, {5000, 60000})),
              "The download is larger than announced.");
}

TEST_F(DownloadWindowTest, SlowServerEndsAtTheDeadline) {
    // At 20 ms a byte the body of 4096 bytes takes over 80 seconds. Data keeps coming, so only the
    // limit on the whole download can end it.
    Reply drip{std::string(4096, 's'), 200, Behaviour::Drip};
    drip.dripMs = 20; // well inside the idle limit of 400 ms
    server.Serve("/drip", drip);
    EXPECT_EQ(t.Run(DownloadWithProgress(t.g(), server.Url("/drip"), Target(), 4, {1 << 20, 500})),
              "The request has timed out.");
}

TEST_F(DownloadWindowTest, LeavingTheGameEndsTheDownloadAtOnce) {
    Reply drip{std::string(4096, 's'), 200, Behaviour::Drip};
    drip.dripMs = 50; // the whole answer would take minutes
    server.Serve("/drip", drip);
    // Set from the first round of the loop, while the transfer is still under way on its own
    // thread.
    t.betweenSteps = [&] { t.g().exited = true; };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(t.Run(DownloadWithProgress(t.g(), server.Url("/drip"), Target(), 4, kRoomy)), "");
    // The body alone needs 4096 * 50 ms, more than 200 seconds, so ending within 30 shows that the
    // download did not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
} // namespace quintaro
