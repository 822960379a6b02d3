#pragma once
// The table's pop-up menu, built from the menu items of the model each time it opens.
#include "model/form.h"

#include <QPoint>
#include <optional>

class QMenu;
class QWidget;

namespace quintaro::shell {

// Fills menu with the items whose parent is parent (the top level is ""): hidden items are
// left out, an item that holds items becomes a submenu, ticked items show their tick.
// Each action carries its control id as data.
void FillMenu(QMenu &menu, const Form &form, const std::string &parent = "");

// Opens the menu at position and waits for the choice; nothing when it was dismissed.
std::optional<ControlId> ExecPopupMenu(const Form &form, QPoint position, QWidget *owner);

} // namespace quintaro::shell
