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
    Pass,
    New,
    Load,
    Save,
    Menu,
    Help,
    Leave,
    About,
    Sound,
    // A chip from the credit pile of each row, from 1 up to 1 000 000.
    Chip1,
    Chip10,
    Chip100,
    Chip1000,
    Chip10k,
    Chip100k,
    Chip1m
};

struct KeyBinding {
    TableKey key;
    ControlId control;
    const char *hint; // the key's name as the table shows it beside the control
};

// The table's keys in the order of their controls; the sound's key stands for both of its
// buttons, of which one is shown at a time.

std::vector<KeyBinding> KeyBindings(const MainForm &m);

} // namespace quintaro
