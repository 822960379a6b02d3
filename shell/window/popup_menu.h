#pragma once
// The table's pop-up menu, built from the menu items of the model each time it opens.
#include "model/form.h"
#include "presentation/key_bindings.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace quintaro::shell {

// Fills menu with the items whose parent is parent (the top level is ""): hidden items are
// left out, an item that holds items becomes a submenu, ticked items show their tick.
// Each action carries its control id as data.
void FillMenu(QMenu &menu, const Form &form, const std::string &parent = "");
// Empties a menu filled by FillMenu, its submenus included, and fills it again.
void RefillMenu(QMenu &menu, const Form &form);
// What the menu shows of the form's items: equal while a menu filled from it stays right.
std::string MenuState(const Form &form);

// Where a menu of size opens for position: there, unless it would cover keepClear (global
// coordinates; the message the player is reading), then beside it, to its left.
QPoint MenuPlace(QPoint position, QSize size, const QRect &keepClear);

// Opens the menu at position (see MenuPlace), each item of keys with its key's name beside
// it, and waits for the choice; nothing when it was dismissed.
std::optional<ControlId> ExecPopupMenu(const Form &form, QPoint position, QWidget *owner,
                                       const QRect &keepClear = {},
                                       const std::vector<MenuKey> &keys = {});

} // namespace quintaro::shell
