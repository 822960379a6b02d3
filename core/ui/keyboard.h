#pragma once
// Keyboard play: each key presses one control of the table exactly as the mouse would, so a
// hidden or disabled control refuses the key as it refuses the click.
#include "presentation/key_bindings.h"

#include <string_view>

namespace quintaro {

class Game;

// keyName: a portable key name ("Return", "F10", "X"). False when no control took it.
bool PressKey(Game &g, std::string_view keyName);

} // namespace quintaro
