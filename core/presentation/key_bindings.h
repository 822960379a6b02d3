#pragma once
// The table's keys: each key stands for one control of the table, and the table shows the
// key's name beside it.
#include "model/form.h"

#include <vector>

namespace quintaro {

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

} // namespace quintaro
