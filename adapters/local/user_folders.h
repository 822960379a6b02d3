#pragma once
// Where the game's files are on a freedesktop system: the user's own folders for everything
// the game writes, and the data that comes with the program.
#include <string>

namespace quintaro {

// As the base-directory rules have it: a variable that is unset, empty or not an absolute
// path counts as unset, and so does HOME. A folder that cannot be found is "": the program
// writes nothing there.

// $XDG_CONFIG_HOME, else $HOME/.config.
std::string ConfigHome();
// $XDG_CACHE_HOME, else $HOME/.cache.
std::string CacheHome();
// $XDG_DATA_HOME, else $HOME/.local/share.
std::string DataHome();
// The player's hand history: <data>/quintaro/history.sqlite3.
std::string HistoryFile();
// upgrade.txt and the downloaded upgrade packages: <cache>/quintaro.
std::string DownloadFolder();
// pollr's answers: $XDG_RUNTIME_DIR/quintaro, else the download folder.
std::string ProbeMarkerFolder();
// What a program says at its start when some of its folders cannot be found; "" when all can.
std::string MissingFoldersNotice();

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
