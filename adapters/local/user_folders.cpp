/*
 * Works out the user's folders from the environment and prepares them for writing. Each lookup
 * reads the variables anew and gives "" for a folder it cannot find; the functions that build on
 * it pass that "" along, so MakePrivateFolder can refuse it and MissingFoldersNotice can name what
 * will be lost.
 */
#include "user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quintaro {

namespace {

// The value of a variable, or "" when it is unset or not an absolute path.
std::string AbsoluteFromEnvironment(const char *name) {
    const char *value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

// $name, else folder inside the home folder; "" when neither is known.
std::string UserFolder(const char *name, const char *folder) {
    // With XDG_CACHE_HOME unset and HOME=/home/player, the cache folder is /home/player/.cache.
    if (std::string given = AbsoluteFromEnvironment(name); !given.empty())
        return given;
    const std::string home = AbsoluteFromEnvironment("HOME");
    return home.empty() ? "" : home + folder;
}

// Keeps an unknown folder unknown: plain joining would turn "" into "/quintaro", a path at the
// root of the disk.
std::string Inside(const std::string &folder, const char *path) {
    return folder.empty() ? "" : folder + path;
}

} // namespace

std::string ConfigHome() {
    return UserFolder("XDG_CONFIG_HOME", "/.config");
}

std::string CacheHome() {
    return UserFolder("XDG_CACHE_HOME", "/.cache");
}

std::string DataHome() {
    return UserFolder("XDG_DATA_HOME", "/.local/share");
}

std::string HistoryFile() {
    return Inside(DataHome(), "/quintaro/history.sqlite3");
}

std::string DownloadFolder() {
    return Inside(CacheHome(), "/quintaro");
}

std::string ProbeMarkerFolder() {
    const std::string runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
    return runtime.empty() ? DownloadFolder() : runtime + "/quintaro";
}

std::string MissingFoldersNotice() {
    std::string missing;
    // With HOME unset and only XDG_CONFIG_HOME given, the list reads "the hand history, the
    // upgrade downloads".
    for (const auto &[folder, what] :
         {std::pair{ConfigHome(), "the settings"}, std::pair{DataHome(), "the hand history"},
          std::pair{CacheHome(), "the upgrade downloads"}})
        if (folder.empty())
            missing += (missing.empty() ? "" : ", ") + std::string(what);
    if (missing.empty())
        return {};
    return "HOME is not an absolute folder and no XDG variable stands in for it, so nothing is "
           "kept of: " +
           missing;
}

bool MakePrivateFolder(const std::string &folder) {
    if (folder.empty())
        return false;
    std::error_code error;
    // A folder that is already there is taken as it is, with its permissions unchanged.
    if (fs::is_directory(folder, error))
        return true;
    fs::create_directories(folder, error);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    // The disk is asked again, so a folder that another program made in the meantime counts as
    // success.
    return fs::is_directory(folder, error);
}

bool FolderWritable(const std::string &folder) {
    // Creating a file in a folder takes both the right to write it and the right to enter it.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string DataFolderOf(const std::string &programFolder) {
    std::error_code error;
    if (fs::is_directory(programFolder + "/Language", error))
        return programFolder;
    // For /usr/games this gives /usr/share/quintaro. programFolder must not end in a slash, or
    // parent_path() would strip only the slash.
    return (fs::path(programFolder).parent_path() / "share/quintaro").string();
}

} // namespace quintaro
