#pragma once
// Keyboard play: each key presses one control of the table exactly as the mouse would, so a
// hidden or disabled control refuses the key as it refuses the click.
#include "model/form.h"

#include <vector>

namespace quintaro {

class Game;
struct MainForm;

enum class TableKey {
    Hold1,
    Hold2,
    Hold3,
    Hold4,
    Hold5,
    Play,
    Double,
    Collect,
    Guess1,
    Guess2,
    Ok,
    Pass
};

struct KeyBinding {
    TableKey key;
    ControlId control;
    const char *hint; // the key's name as the table shows it beside the control
};

std::vector<KeyBinding> KeyBindings(const MainForm &m);
// False when the control took nothing.
bool PressKey(Game &g, TableKey key);

} // namespace quintaro
