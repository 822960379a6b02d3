// The upgrade check and the hand-over, against a local server and the real pollr.
#include "http_test_server.h"
#include "online/upgrade.h"
#include "release_signing.h"
#include "test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quintaro {
namespace {

namespace fs = std::filesystem;

const std::string kPackageName = "quintaro_1_3_0.run";
const std::string kPackage = "#!/bin/sh\necho new version\n";

std::string Description(const std::string &ver, const std::string &dim = "1") {
    return "[Quintaro]\r\nVer=" + ver + "\r\nMessage=Better cards\r\nDim=" + dim + "\r\n";
}

struct Shown {
    std::string text;
    BoxIcon icon;
    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shown &box) {
    return out << '{' << box.text << ", " << IconName(box.icon) << '}';
}

class UpgradeCheckTest : public ::testing::Test {
  protected:
    HttpTestServer server;
    TestGame t;
    std::string signature; // of kPackage with the build key

    void SetUp() override {
        if (!BuildKeyAvailable())
            GTEST_SKIP() << "this build trusts an outside key; packages cannot be signed here";
        TestFolder staging;
        WriteFile(staging.Path("package"), kPackage);
        ASSERT_TRUE(SignWithBuildKey(staging.Path("package")));
        signature = ReadFile(staging.Path("package.sig"));

        t.SetTexts({{"WITPL", "Please wait"},
                    {"peref", "No connection"},
                    {"VERU1", "Installed:"},
                    {"VERU2", "Offered:"},
                    {"VERU3", "Upgrade now?"},
                    {"VERU4", "Starting the new version"},
                    {"VERU5", "No newer version"},
                    {"VERU6", "Upgrade failed"}});
        t.settings.Write("quintaro", "Impostazioni", "Server", server.Url("/"));
        t.InstallPollr(server.Url("/"));
        server.Serve("/", {"home"});
        Publish(Description(kPackageName), kPackage, signature);
    }

    void Publish(const std::string &description, const std::string &package,
                 const std::string &sig) {
        server.Serve("/software/Quintaro/upgrade.txt", {description});
        server.Serve("/software/quintaro/" + kPackageName, {package});
        server.Serve("/software/quintaro/" + kPackageName + ".sig", {sig});
    }

    std::vector<Shown> Boxes() {
        std::vector<Shown> boxes;
        for (const auto &b : t.boxes.shown)
            boxes.push_back({b.text, b.icon});
        return boxes;
    }
    bool PackageStarted() {
        return std::find(t.processes.started.begin(), t.processes.started.end(),
                         t.folder.Path(kPackageName)) != t.processes.started.end();
    }
    std::string SavedPath() { return t.settings.Read("Quintaro", "Impostazioni", "Path", ""); }
};

const Shown kOffer{"Installed: 1.0.0\nOffered: 1.3.0\nUpgrade now?\nBetter cards",
                   BoxIcon::Question};
const Shown kFailed{"Upgrade failed", BoxIcon::Information};

TEST_F(UpgradeCheckTest, OfferAcceptedDownloadsVerifiesAndStartsThePackage) {
    CheckForUpgrade(t.g());
    EXPECT_EQ(Boxes(),
              (std::vector<Shown>{kOffer, {"Starting the new version", BoxIcon::Information}}));
    EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::OkCancel);
    EXPECT_TRUE(PackageStarted());
    EXPECT_TRUE(t.g().exited);
    EXPECT_EQ(ReadFile(t.folder.Path(kPackageName)), kPackage);
    auto perms = fs::status(t.folder.Path(kPackageName)).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(fs::exists(t.folder.Path(kPackageName + ".sig")));
    EXPECT_EQ(SavedPath(), t.folder.Path("quintaro"));
    EXPECT_EQ(ReadFile(t.folder.Path("upgrade.txt")), Description(kPackageName));
}

TEST_F(UpgradeCheckTest, CancelAtTheOfferEndsTheCheck) {
    t.boxes.answers = {BoxAnswer::Cancel};
    CheckForUpgrade(t.g());
    EXPECT_EQ(Boxes(), std::vector<Shown>{kOffer});
    EXPECT_EQ(SavedPath(), "");
    EXPECT_FALSE(PackageStarted());
    EXPECT_FALSE(t.g().exited);
}

TEST_F(UpgradeCheckTest, EachFailureEndsWithItsMessageAndStartsNothing) {
    const std::string closedProbe = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    const Shown notFound{"The server answered with HTTP status 404.", BoxIcon::Critical};
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::vector<Shown> boxes;
    } cases[] = {
        {"no connection", [&] { t.InstallPollr(closedProbe); }, {kFailed}},
        {"description missing",
         [&] {
             server.Serve("/software/Quintaro/upgrade.txt", {"gone", 404});
         },
         {notFound}},
        {"malformed Ver",
         [&] { Publish(Description("quintaro_1_3.run"), kPackage, signature); },
         {kFailed}},
        {"Ver with a folder",
         [&] { Publish(Description("../" + kPackageName), kPackage, signature); },
         {kFailed}},
        {"not newer",
         [&] { Publish(Description("quintaro_1_0_0.run"), kPackage, signature); },
         {{"No newer version", BoxIcon::Information}}},
        {"Dim not a number",
         [&] { Publish(Description(kPackageName, "five"), kPackage, signature); },
         {kFailed}},
        {"Dim missing",
         [&] { Publish(Description(kPackageName, ""), kPackage, signature); },
         {kFailed}},
        {"package missing",
         [&] {
             server.Serve("/software/quintaro/" + kPackageName, {"gone", 404});
         },
         {kOffer, notFound}},
        {"signature missing",
         [&] {
             server.Serve("/software/quintaro/" + kPackageName + ".sig", {"gone", 404});
         },
         {kOffer, kFailed}},
        {"wrong signature",
         [&] { Publish(Description(kPackageName), kPackage + "tampered", signature); },
         {kOffer, kFailed}},
        {"signature of the wrong size",
         [&] { Publish(Description(kPackageName), kPackage, signature.substr(1)); },
         {kOffer, kFailed}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        t.boxes.shown.clear();
        t.processes.started.clear();
        c.arrange();
        CheckForUpgrade(t.g());
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_FALSE(PackageStarted());
        EXPECT_FALSE(t.g().exited);
        if (c.boxes.size() == 2 && c.boxes[1] == kFailed) {
            EXPECT_FALSE(fs::exists(t.folder.Path(kPackageName))) << "unverified package kept";
        }
    }
}

TEST_F(UpgradeCheckTest, PackageThatCannotStartIsAFailure) {
    t.processes.startSucceeds = false;
    CheckForUpgrade(t.g());
    EXPECT_EQ(Boxes().back(), kFailed);
    EXPECT_FALSE(t.g().exited);
}

TEST_F(UpgradeCheckTest, SecondCheckDuringOneIsIgnored) {
    int nested = 0;
    t.clock.onEvents = [&] {
        if (nested++ == 0)
            CheckForUpgrade(t.g());
    };
    t.boxes.answers = {BoxAnswer::Cancel};
    CheckForUpgrade(t.g());
    EXPECT_EQ(Boxes(), std::vector<Shown>{kOffer});
}

class FinishUpgradeTest : public ::testing::Test {
  protected:
    TestGame t;
    void StartAs(const std::string &name) {
        t.g().info.exeName = name;
        t.g().info.exePath = t.folder.Path(name);
        WriteFile(t.g().info.exePath, "new program");
        fs::permissions(t.g().info.exePath, fs::perms::owner_all);
    }
};

TEST_F(FinishUpgradeTest, UpgradeProgramCopiesItselfOverPathStartsItAndEnds) {
    StartAs("UpGrade");
    const std::string installed = t.folder.Path("quintaro");
    WriteFile(installed, "old program");
    t.settings.Write("Quintaro", "Impostazioni", "Path", installed);
    FinishUpgrade(t.g());
    EXPECT_EQ(ReadFile(installed), "new program");
    EXPECT_NE(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(t.processes.started, std::vector<std::string>{installed});
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_TRUE(t.g().exited);
}

TEST_F(FinishUpgradeTest, HandOverThatCannotCopyTellsTheUserAndEnds) {
    StartAs("upgrade");
    for (const std::string &path : {std::string(), t.folder.Path("no-such-dir/quintaro")}) {
        t.settings.Write("Quintaro", "Impostazioni", "Path", path);
        t.boxes.shown.clear();
        FinishUpgrade(t.g());
        ASSERT_EQ(t.boxes.shown.size(), 1u);
        EXPECT_EQ(t.boxes.shown[0].text, "Close The Program and repeat the operation");
        EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Critical);
        EXPECT_TRUE(t.processes.started.empty());
        EXPECT_TRUE(t.g().exited);
    }
}

TEST_F(FinishUpgradeTest, AnyOtherNameStartsNormally) {
    StartAs("quintaro");
    t.settings.Write("Quintaro", "Impostazioni", "Path", t.folder.Path("elsewhere"));
    FinishUpgrade(t.g());
    EXPECT_FALSE(t.g().exited);
    EXPECT_FALSE(fs::exists(t.folder.Path("elsewhere")));
}

} // namespace
} // namespace quintaro
