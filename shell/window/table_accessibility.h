#pragma once
// The game's windows for assistive technology. A window paints its controls itself, so Qt
// sees one widget without children; here each control the player can see or press becomes an
// accessible child of its window, with its role, name, description and state, and a press
// action that goes the way of a click.
#include "presentation/accessible_table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quintaro::shell {

class FormView;

// What a window's accessible children are read from and act through.
struct AccessibleSource {
    // The window's items, the same ones in the same order each time.
    std::function<std::vector<AccessibleItem>()> items;
    // Presses a control as a click would; called from the event loop, never inside a request
    // of assistive technology (the press may open a window that waits for an answer).
    std::function<void(ControlId)> press;
    // The item with the keyboard focus, if any.
    std::function<std::optional<int>()> focused;
    // The window is still showing a move: a press now only finishes it.
    std::function<bool()> busy;
    // A window over the table (the About window, the statistics): read as a dialog.
    bool dialog = false;
    // What happened since the last call, in words for a reader to speak (empty: nothing). A
    // window with it has a live notification among its children that says them.
    std::function<std::string()> news;
};

// Gives view its accessible children for as long as it lives.
void MakeAccessible(FormView &view, AccessibleSource source);
// Tells assistive technology what changed in view since the last call: states, names and
// descriptions of its items (a new state first, so that a reader hearing of the change reads
// the state that came with it), then the news. Costs nothing while no assistive technology
// listens.
void AnnounceChanges(FormView &view);
// The keyboard focus has moved to item index of view.
void AnnounceFocus(FormView &view, int index);

} // namespace quintaro::shell
