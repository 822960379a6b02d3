/*
 * Signs a package by writing it to a temporary folder, running the release tool on it there and
 * reading back the files the tool leaves beside it.
 */
#include "release_signing.h"

#include "run_and_wait.h"
#include "test_folder.h"

#include <filesystem>

bool BuildKeyAvailable() {
    return std::string(UPGRADE_SECRET_KEY).size() > 0 &&
           std::filesystem::exists(UPGRADE_SECRET_KEY);
}

std::optional<ReleaseFiles> SignWithBuildKey(const std::string &name, const std::string &package) {
    TestFolder staging;
    const std::string path = staging.Path(name);
    WriteFile(path, package);
    if (!BuildKeyAvailable() ||
        RunAndWait(SIGN_RELEASE_PATH, {"sign", UPGRADE_SECRET_KEY, path}) != 0)
        return std::nullopt;
    // Read here, before staging's destructor removes the folder.
    return ReleaseFiles{ReadFile(path + ".manifest"), ReadFile(path + ".manifest.sig"),
                        ReadFile(path + ".sig")};
}
