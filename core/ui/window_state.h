#pragma once
// The table window: minimised into the tray, restored from it.

namespace quintaro {

class Game;
struct Timer;

// The window frame's minimise: the table hides into the tray (or, on a desktop without a
// tray, just minimises, so that the player can still get it back).
void MinimizeMain(Game &g);
// The tray's restore: the window state is normal and the table visible.
void RestoreMain(Game &g);
// The menu's full-screen item (and F11): the table fills the screen, or returns to its
// window.
void ToggleFullScreen(Game &g);

// Whether the player can see the table: shown, and not minimised or hidden in the tray.
bool TableInSight(const Game &g);
// The attract mode is there to be seen: while the table is out of sight its timer keeps its
// state (enabled, and where the animation was) but does not tick, so the program does nothing
// at all until the table shows again.
bool TimerResting(const Game &g, const Timer &timer);

} // namespace quintaro
