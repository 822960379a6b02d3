/*
 * Takes the first absolute folder named by two environment variables; the test for a leading slash
 * turns away unset, empty and relative values alike.
 */
#include "history_path.h"

#include <cstdlib>
#include <string_view>

namespace quintaro {

std::string DefaultHistoryPath() {
    std::string base;
    if (const char *data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        base = data;
    else if (const char *home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.local/share";
    else
        return {};
    return base + "/quintaro/history.sqlite3";
}

} // namespace quintaro
