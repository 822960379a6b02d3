#pragma once
// Keyboard play: each key presses one control of the table exactly as the mouse would, so a
// hidden or disabled control refuses the key as it refuses the click.
#include "presentation/key_bindings.h"

namespace quintaro {

class Game;

// False when the control took nothing.
bool PressKey(Game &g, TableKey key);

} // namespace quintaro
