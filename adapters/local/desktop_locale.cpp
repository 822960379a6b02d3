/*
 * Builds the list of message languages from the environment, taking the first locale variable that
 * is neither unset nor empty.
 */
#include "desktop_locale.h"

#include <cstdlib>
#include <string_view>

namespace quintaro {
namespace {

std::string MessagesLocale() {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char *value = std::getenv(name); value && *value)
            return value;
    return {};
}

// The encoding and modifier are cut off first, so C.UTF-8 counts as C and LANGUAGE is ignored for
// it too.
bool IsPlainC(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX";
}

} // namespace

std::string MessagesLanguages() {
    const std::string locale = MessagesLocale();
    const char *languages = std::getenv("LANGUAGE");
    if (IsPlainC(locale) || !languages || !*languages)
        return locale;
    return std::string(languages) + ":" + locale;
}

} // namespace quintaro
