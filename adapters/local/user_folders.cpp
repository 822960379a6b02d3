#include "user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quintaro {

namespace {

// The value of an XDG variable, or "" when it is unset or not an absolute path.
std::string AbsoluteFromEnvironment(const char *name) {
    const char *value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

std::string InHome(const char *folder) {
    const char *home = std::getenv("HOME");
    return std::string(home ? home : "") + folder;
}

} // namespace

std::string ConfigHome() {
    std::string folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    return folder.empty() ? InHome("/.config") : folder;
}

std::string CacheHome() {
    std::string folder = AbsoluteFromEnvironment("XDG_CACHE_HOME");
    return folder.empty() ? InHome("/.cache") : folder;
}

std::string DataHome() {
    std::string folder = AbsoluteFromEnvironment("XDG_DATA_HOME");
    return folder.empty() ? InHome("/.local/share") : folder;
}

std::string HistoryFile() {
    return DataHome() + "/quintaro/history.sqlite3";
}

std::string DownloadFolder() {
    return CacheHome() + "/quintaro";
}

std::string ProbeMarkerFolder() {
    std::string runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
    return runtime.empty() ? DownloadFolder() : runtime + "/quintaro";
}

bool MakePrivateFolder(const std::string &folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    fs::create_directories(folder, error);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return fs::is_directory(folder, error);
}

bool FolderWritable(const std::string &folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string DataFolderOf(const std::string &programFolder) {
    std::error_code error;
    if (fs::is_directory(programFolder + "/Language", error))
        return programFolder;
    return (fs::path(programFolder).parent_path() / "share/quintaro").string();
}

} // namespace quintaro
