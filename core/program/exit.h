#pragma once

namespace quintaro {

class Game;

// Ends the program: click, tray icon removed, process ended.
void ExitGame(Game &g);

} // namespace quintaro
