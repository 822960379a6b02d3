#pragma once
// The table's start-up, run once when the program starts.

namespace quintaro {

class Game;

// The whole start-up in its fixed order; with the command line "S" the table goes to the
// tray without the About window and without music.
void LoadMain(Game &g);
void SetMainCaption(Game &g);

} // namespace quintaro
