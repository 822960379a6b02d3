/*
 * Signs a small shell script with the build key, serves it with its manifest from a local server,
 * and points the game's settings and pollr there. Tests then replace what is published and compare
 * the boxes shown, the processes started, the saved path and the folder's files with the constants
 * here. SetUp must have succeeded first, since it fills release and the texts from which the
 * expected boxes are built.
 */
#include "upgrade_fixture.h"

#include "online/upgrade.h"

#include <filesystem>

namespace quintaro {

const std::string kPackageName = "quintaro_1_3_0.run";
const std::string kPackage = "#!/bin/sh\necho new version\n";
// Built from the texts VERU1 to VERU3 of SetUp and the Message line of Description, so a change to
// either must be made here too.
const Shown kOffer{"Installed: 1.0.0\nOffered: 1.3.0\nUpgrade now?\nBetter cards",
                   BoxIcon::Question};
// Each failure box is the VERU6 text, a line break and one of the Upg texts of SetUp; UpgNet gives
// this one.
const Shown kNoConnection{"Upgrade failed\nno connection", BoxIcon::Information};
const Shown kBadAnswer{"Upgrade failed\nbad answer", BoxIcon::Information};
const Shown kBadSignature{"Upgrade failed\nbad signature", BoxIcon::Information};
const Shown kBadPackage{"Upgrade failed\nbad package", BoxIcon::Information};
const Shown kDiskFailed{"Upgrade failed\ndisk", BoxIcon::Information};
const Shown kNotStarted{"Upgrade failed\nnot started", BoxIcon::Information};

std::string Description(const std::string &ver, const std::string &dim) {
    return "[Quintaro]\r\nVer=" + ver + "\r\nMessage=Better cards\r\nDim=" + dim + "\r\n";
}

// Found by GoogleTest through the namespace, so a failed comparison prints the text and icon
// instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Shown &box) {
    return out << '{' << box.text << ", " << IconName(box.icon) << '}';
}

void UpgradeCheckTest::SetUp() {
    // The skip returns from SetUp and keeps the test body from running, so nothing below needs a
    // key check.
    if (!BuildKeyAvailable())
        GTEST_SKIP() << "this build trusts an outside key; packages cannot be signed here";
    auto signedRelease = SignWithBuildKey(kPackageName, kPackage);
    // Leaves SetUp before an empty result could be dereferenced.
    ASSERT_TRUE(signedRelease);
    release = *signedRelease;

    t.SetTexts({{"WITPL", "Please wait"},
                {"peref", "No connection"},
                {"VERU1", "Installed:"},
                {"VERU2", "Offered:"},
                {"VERU3", "Upgrade now?"},
                {"VERU4", "Starting the new version"},
                {"VERU5", "No newer version"},
                {"VERU6", "Upgrade failed"},
                {"UpgNet", "no connection"},
                {"UpgAns", "bad answer"},
                {"UpgSig", "bad signature"},
                {"UpgPkg", "bad package"},
                {"UpgDsk", "disk"},
                {"UpgRun", "not started"}});
    t.settings.Write("quintaro", "Impostazioni", "Server", server.Url("/"));
    t.InstallPollr(server.Url("/"));
    server.Serve("/", {"home"});
    Publish(Description(kPackageName), kPackage, release);
}

// The package always goes under kPackageName, whatever name the description offers, and nothing
// checks that the files belong to it. Tests can therefore publish parts that do not match.
void UpgradeCheckTest::Publish(const std::string &description, const std::string &package,
                               const ReleaseFiles &files) {
    server.Serve(DescriptionPath(), {description});
    server.Serve(OnSite(kPackageName), {package});
    server.Serve(OnSite(kPackageName + ".manifest"), {files.manifest});
    server.Serve(OnSite(kPackageName + ".manifest.sig"), {files.manifestSignature});
}

void UpgradeCheckTest::PublishSlowPackage() {
    const std::string large(1024 * 1024, 'p');
    // The release member covers only kPackage, so these 1,048,576 bytes need a signature of their
    // own.
    const auto largeRelease = SignWithBuildKey(kPackageName, large);
    ASSERT_TRUE(largeRelease);
    Publish(Description(kPackageName), large, *largeRelease);
    Reply slow{large, 200, Behaviour::Drip};
    slow.dripMs = 10;
    // Must follow Publish: it replaces the plain reply just set under the same path, while the
    // description and manifest still arrive without the drip.
    server.Serve(OnSite(kPackageName), slow);
}

std::vector<Shown> UpgradeCheckTest::Boxes() {
    std::vector<Shown> boxes;
    for (const auto &b : t.boxes.shown)
        boxes.push_back({b.text, b.icon});
    return boxes;
}

// Compares the full path in the game folder, so other programs that were started do not count.
bool UpgradeCheckTest::PackageStarted() {
    return std::find(t.processes.started.begin(), t.processes.started.end(),
                     t.folder.Path(kPackageName)) != t.processes.started.end();
}

std::string UpgradeCheckTest::SavedPath() {
    return t.settings.Read("Quintaro", "Impostazioni", "Path", "");
}

// Subfolders are listed by name but not entered. The set hides the unspecified order in which the
// iterator returns entries.
std::set<std::string> UpgradeCheckTest::FolderFiles() {
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(t.folder.Root()))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace quintaro
