#pragma once
// The speech-bubble message panel, the raise caption, game over and the celebrations.
#include <string>

namespace quintaro {

class Stage;

// Shows text (after showDelay ms when that is 1 or more) and hides it hideAfter ms from now
// when that is above 0.
void ShowMessage(Stage &g, const std::string &text, int hideAfter, int showDelay);
void HideMessage(Stage &g);
// The message goes, its time up or pressed away by the player: a Game Over that waited for it
// comes now.
void DismissMessage(Stage &g);
bool MessageShown(const Stage &g);
void ShowLoseMessage(Stage &g);
// How a Heartbeat ended, at the showdown or by the player's pass: who won, both hands named
// with their ranks and what decided between them. It stays until the player's next press.
void ShowShowdownEnding(Stage &g);
void ShowPassEnding(Stage &g);
// The name of a hand's category in the player's language ("Two Pair", "High card").
std::string CategoryName(Stage &g, int category);
void ShowRaiseCaption(Stage &g);
// The game is over: the lose sound, Load and New, the message and the music. An ending on
// show stays a while before the message replaces it.
void ShowGameOver(Stage &g);
// A right guess, cheered the louder the longer the streak of right guesses.
void CelebrateDouble(Stage &g);
// A won Heartbeat showdown: its ending, then the applause.
void CelebrateShowdown(Stage &g);
// The line break inside a message.
inline constexpr char kLineBreak = '\r';

} // namespace quintaro

namespace quintaro {
// Shows the panel that a delayed ShowMessage prepared.
void ShowPendingMessage(Stage &g);
} // namespace quintaro
