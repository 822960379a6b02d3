#pragma once
#include <optional>
#include <string>

// What the release tool publishes beside a package.
struct ReleaseFiles {
    std::string manifest, manifestSignature, packageSignature;
};

// The package signed as the release tool signs it, with the secret key of this build; nothing
// when the build trusts an outside key whose secret half it does not hold.
std::optional<ReleaseFiles> SignWithBuildKey(const std::string &name, const std::string &package);
bool BuildKeyAvailable();
