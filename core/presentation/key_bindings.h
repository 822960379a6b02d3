#pragma once
// The table's keys: each key stands for one control of the table, and the table shows the
// key's name beside it.
#include "model/form.h"

#include <string_view>
#include <vector>

namespace quintaro {

struct MainForm;
struct TableControlRow;

struct KeyBinding {
    const TableControlRow *row;
    ControlId control;
    const char *hint; // the key's name as the table shows it beside the control
};

// The controls that keys press, in the order of the table of controls; the sound's key stands
// for both of its buttons, of which one is shown at a time.
std::vector<KeyBinding> KeyBindings(const MainForm &m);

// Whether the key (a portable key name: "Return", "F10", "X") presses a control of the table.
bool IsTableKey(std::string_view keyName);
// Whether the row's control is pressed by the key.
bool RowTakesKey(const TableControlRow &row, std::string_view keyName);

// The items of the table's menu that a key of the table also chooses, with the key's name as
// the menu shows it beside the item.
struct MenuKey {
    ControlId item;
    const char *hint;
};
std::vector<MenuKey> MenuKeys(const MainForm &m);

} // namespace quintaro
