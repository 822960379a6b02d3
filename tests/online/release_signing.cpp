#include "release_signing.h"

#include "run_and_wait.h"

#include <filesystem>

bool BuildKeyAvailable() {
    return std::string(UPGRADE_SECRET_KEY).size() > 0 &&
           std::filesystem::exists(UPGRADE_SECRET_KEY);
}

bool SignWithBuildKey(const std::string &package) {
    return BuildKeyAvailable() &&
           RunAndWait(SIGN_RELEASE_PATH, {"sign", UPGRADE_SECRET_KEY, package}) == 0;
}
