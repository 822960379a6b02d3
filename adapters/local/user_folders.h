#pragma once
// Where the game's files are on a freedesktop system: the user's own folders for everything
// the game writes, and the data that comes with the program.
#include <string>

namespace quintaro {

// $XDG_CONFIG_HOME, else ~/.config (a relative value counts as unset).
std::string ConfigHome();
// $XDG_CACHE_HOME, else ~/.cache.
std::string CacheHome();
// $XDG_DATA_HOME, else ~/.local/share.
std::string DataHome();
// The player's hand history: <data>/quintaro/history.sqlite3.
std::string HistoryFile();
// upgrade.txt and the downloaded upgrade packages: <cache>/quintaro.
std::string DownloadFolder();
// pollr's answers: $XDG_RUNTIME_DIR/quintaro, else the download folder.
std::string ProbeMarkerFolder();

// Creates folder and its missing parents, readable by the user only; true when it is a
// folder afterwards.
bool MakePrivateFolder(const std::string &folder);
// True when this user may create files in folder.
bool FolderWritable(const std::string &folder);

// The data of the program in programFolder (language packs, wave files, guide): that folder
// itself when it holds "Language" (the build's game folder), else ../share/quintaro beside
// it, as installed.
std::string DataFolderOf(const std::string &programFolder);

} // namespace quintaro
