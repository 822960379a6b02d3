#pragma once
// Leaving the program or the game on the table: the exit button, the menu's exit item, the
// window frame's close box, a restart and a load first offer to save a credit that the saved
// game does not hold.
namespace quintaro {

class Game;

// Whether the chips on the table may be given up: nothing unsaved, or the player answered
// question (a key of the pack, asked Yes/No/Cancel); Yes saves first, and a save that fails
// keeps the table.
bool MayGiveUpTheTable(Game &g, const char *question);
// The exit button and the menu's exit item (from the table or the tray).
void LeaveThroughExit(Game &g);
// The window frame's close box; the program ends unless the player cancels.
void LeaveThroughFrame(Game &g);

} // namespace quintaro
