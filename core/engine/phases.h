#pragma once
// The phase machine and the operations that the table's handlers call.
#include <string_view>

namespace quintaro {

class Game;

// Sets the phase and runs its steps; re-entrant: a phase may enter the next one and go on.
void EnterPhase(Game &g, std::string_view name);
// The play button: the deal in "Puntata", the draw otherwise.
void DealOrDraw(Game &g);
// A press on HOLD bar (or card) i, 1..5.
void ToggleHold(Game &g, int index);
// Ends the program: click, tray icon removed, process ended.
void ExitGame(Game &g);

} // namespace quintaro
