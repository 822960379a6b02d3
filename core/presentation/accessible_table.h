#pragma once
// The windows as assistive technology reads them: each control the player can see or press,
// with its role, its name and description in the language in use and its state. The items
// are read from the controls as they are shown, so that a screen reader tells what is on the
// screen and not a move that the table has yet to show.
#include "model/form.h"

#include <string>
#include <vector>

namespace quintaro {

class Stage;

enum class AccessibleRole { Button, CheckBox, StaticText, Image, Link };

struct AccessibleItem {
    // The control that gives the item its place on the screen and takes its press.
    ControlId control = 0;
    AccessibleRole role = AccessibleRole::StaticText;
    std::string name;
    std::string description;
    bool shown = false;
    bool enabled = false;
    bool checked = false;
    bool pressable = false;

    bool operator==(const AccessibleItem &) const = default;
};

// The table's items, always the same ones in the same order (the order a player reads the
// table in), hidden ones marked as not shown. shown: the table's controls as drawn.
std::vector<AccessibleItem> AccessibleTable(const Stage &g, const std::vector<Control> &shown);

// A card as a reader names it ("Ace of hearts"); "face down" for a picture that is no card.
std::string CardName(const Stage &g, int picture);

// The items of another window: its buttons, links and texts in the order of its controls.
std::vector<AccessibleItem> AccessibleWindow(const std::vector<Control> &shown);

} // namespace quintaro
