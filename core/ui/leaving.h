#pragma once
// Leaving the program: the exit button, the menu's exit item and the window frame's close box
// first offer to save a credit that the saved game does not hold.
namespace quintaro {

class Game;

// The exit button and the menu's exit item (from the table or the tray).
void LeaveThroughExit(Game &g);
// The window frame's close box; the program ends unless the player cancels.
void LeaveThroughFrame(Game &g);

} // namespace quintaro
