#pragma once
// Leaving the program or the game on the table: the exit button, the menu's exit item, the
// window frame's close box, a restart and a load first offer to save chips that would be lost.
namespace quintaro {

class Game;

// Whether the program may end: nothing unsaved, or the player answered the question to save
// first (Yes/No/Cancel); Yes saves first, and a save that fails keeps the table.
bool MayLeaveTheTable(Game &g);
// Whether the table may give way to another game (a restart, or a load without a saved game):
// no chips would be lost, or the player answered the question to save first as above.
bool MayStartAnotherGame(Game &g);
// The exit button and the menu's exit item (from the table or the tray).
void LeaveThroughExit(Game &g);
// The window frame's close box; the program ends unless the player cancels.
void LeaveThroughFrame(Game &g);

} // namespace quintaro
