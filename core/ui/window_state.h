#pragma once
// The table window: minimised into the tray, restored from it.

namespace quintaro {

class Game;

// The window frame's minimise: the table hides into the tray (or, on a desktop without a
// tray, just minimises, so that the player can still get it back).
void MinimizeMain(Game &g);
// The tray's restore: the window state is normal and the table visible.
void RestoreMain(Game &g);

} // namespace quintaro
