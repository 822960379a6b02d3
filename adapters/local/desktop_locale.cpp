/*
 * Takes the first of three environment variables that is set and not empty, as written.
 */
#include "desktop_locale.h"

#include <cstdlib>

namespace quintaro {

std::string MessagesLocale() {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char *value = std::getenv(name); value && *value)
            return value;
    return {};
}

} // namespace quintaro
