#pragma once
#include <string>

namespace quintaro {

// $XDG_DATA_HOME/quintaro/history.sqlite3, with ~/.local/share when XDG_DATA_HOME is unset
// or not absolute; empty when neither gives a folder.
std::string DefaultHistoryPath();

} // namespace quintaro
