#pragma once
// The double-up games: the rotation, "Red and Black" and "Up and Down"; Heartbeat is in
// heartbeat.h.
#include "engine/table.h"

namespace quintaro {

enum class Guess { First = 1, Second = 2 }; // red or up; black or down

void StartDoubleUp(const Table &t);
// The next allowed game in the rotation Heartbeat, Red and Black, Up and Down, Heartbeat.
void RotateDoubleGame(TableState &s);
// The player allows a double-up game, or no longer does (the menu's tick); anything but a
// game's number changes nothing.
void ToggleDoubleGame(TableState &s, int game);
void JudgeGuess(const Table &t, Guess choice);
void DoublingWon(const Table &t);
// One step of the doubling phase in a guessing game: the next card is drawn and shown.
void GuessingStep(const Table &t);

} // namespace quintaro
