#pragma once
// A game of version 1.0.0 that checks for an upgrade against a local server publishing a
// signed package of version 1.3.0, with the real pollr.
#include "http_test_server.h"
#include "release_signing.h"
#include "test_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quintaro {

extern const std::string kPackageName; // quintaro_1_3_0.run
extern const std::string kPackage;

std::string Description(const std::string &ver, const std::string &dim = "1");

struct Shown {
    std::string text;
    BoxIcon icon;
    bool operator==(const Shown &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Shown &box);

extern const Shown kOffer; // of 1.3.0 to 1.0.0
// "VERU6" and why: no connection, the server's answer, the signature, the package, the disk,
// the start of the new version.
extern const Shown kNoConnection, kBadAnswer, kBadSignature, kBadPackage, kDiskFailed, kNotStarted;

class UpgradeCheckTest : public ::testing::Test {
  protected:
    HttpTestServer server;
    TestGame t;
    ReleaseFiles release; // of kPackage, signed with the build key

    void SetUp() override;
    // upgrade.txt, and the package under kPackageName with what the release tool put beside it.
    void Publish(const std::string &description, const std::string &package,
                 const ReleaseFiles &files);
    // A signed package of a megabyte published, whose download drips slowly.
    void PublishSlowPackage();
    // A path under the folder of the packages.
    static std::string OnSite(const std::string &name) { return "/software/quintaro/" + name; }
    static std::string DescriptionPath() { return "/software/Quintaro/upgrade.txt"; }

    std::vector<Shown> Boxes();
    bool PackageStarted();
    std::string SavedPath();
    // The names of the files in the game folder.
    std::set<std::string> FolderFiles();
};

} // namespace quintaro
