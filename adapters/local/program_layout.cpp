#include "program_layout.h"

#include "user_folders.h"

#include <filesystem>

namespace quintaro {
namespace {

// A build for a system package leaves every upgrade to the package manager.
#ifdef QUINTARO_SYSTEM_PACKAGE
constexpr bool kSystemPackage = true;
#else
constexpr bool kSystemPackage = false;
#endif

// A copy under /usr (a package's /usr/games, or /usr/local) belongs to the system: root can
// write it, but only the package manager or the one who installed it there replaces it.
bool UnderSystemPrefix(const std::string &folder) {
    std::error_code error;
    const std::string path = std::filesystem::weakly_canonical(folder, error).string();
    return path.starts_with("/usr/");
}

} // namespace

void LocateProgramFiles(ProgramInfo &info) {
    info.dataFolder = DataFolderOf(info.folder);
    info.cacheFolder = DownloadFolder();
    info.probeFolder = ProbeMarkerFolder();
    MakePrivateFolder(info.cacheFolder);
    MakePrivateFolder(info.probeFolder);
    info.upgradesItself =
        !kSystemPackage && !UnderSystemPrefix(info.folder) && FolderWritable(info.folder);
}

} // namespace quintaro
