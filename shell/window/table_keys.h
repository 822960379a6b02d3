#pragma once
// The keys that play the table: each stands for one control, pressed as the mouse would.
#include "ui/keyboard.h"

#include <optional>

namespace quintaro::shell {

// The table key of a Qt key code, if it has one.
std::optional<TableKey> TableKeyFor(int qtKey);

} // namespace quintaro::shell
