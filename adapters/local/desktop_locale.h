#pragma once
// The languages the desktop asks programs to speak.
#include <string>

namespace quintaro {

// The languages for messages in the order the environment asks for them, joined by ":": those of
// LANGUAGE first, then the locale for messages (LC_ALL, then LC_MESSAGES, then LANG), e.g.
// "it:en:en_GB.UTF-8". As gettext does, LANGUAGE is left aside when that locale is C or POSIX
// (or none is set). "" when nothing is set.
std::string MessagesLanguages();

} // namespace quintaro
