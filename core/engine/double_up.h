#pragma once
// The double-up games: the rotation, "Red and Black" and "Up and Down"; Heartbeat is in
// heartbeat.h.

namespace quintaro {

class Game;

enum class Guess { First = 1, Second = 2 }; // red or up; black or down

void StartDoubleUp(Game &g);
void RotateDoubleGame(Game &g);
void JudgeGuess(Game &g, Guess choice);
void DoublingWon(Game &g);
// One step of phase "Raddoppio" in a guessing game: the next card is drawn and shown.
void GuessingStep(Game &g);

} // namespace quintaro
