#pragma once
// What the table's controls, its menu and the tray icon do with the player's input.
#include "model/control.h"
#include "model/form.h"

namespace quintaro {

class Game;

enum class TrayEvent { LeftPress, RightPress, LeftDoubleClick };

void OnTableMouse(Game &g, ControlId id, MouseEvent event);
void OnMenu(Game &g, ControlId item);
void OnTray(Game &g, TrayEvent event);
// The load button and the menu's load item.
void RequestLoad(Game &g);

} // namespace quintaro
