#pragma once
// The keys that play the table: each stands for one control, pressed as the mouse would.
#include <string>

namespace quintaro::shell {

// The portable name of a Qt key code ("Return", "F10", "X"), as the table of controls names
// its keys.
std::string KeyName(int qtKey);

} // namespace quintaro::shell
