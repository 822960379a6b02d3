#pragma once
// The language the desktop asks programs to speak.
#include <string>

namespace quintaro {

// The locale for messages as the environment sets it (LC_ALL, then LC_MESSAGES, then LANG),
// e.g. "it_IT.UTF-8"; "" when none is set.
std::string MessagesLocale();

} // namespace quintaro
