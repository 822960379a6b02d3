#pragma once
// The speech-bubble message panel, the raise caption, game over and the celebrations.
#include <string>

namespace quintaro {

class Game;

// Shows text (after showDelay ms when that is 1 or more) and hides it hideAfter ms from now
// when that is above 0.
void ShowMessage(Game &g, const std::string &text, int hideAfter, int showDelay);
void HideMessage(Game &g);
bool MessageShown(const Game &g);
void ShowLoseMessage(Game &g);
void ShowRaiseCaption(Game &g);
// The game is over: the lose sound, Load and New, the message and the music.
void ShowGameOver(Game &g);
// A right guess, cheered the louder the longer the streak of right guesses.
void CelebrateDouble(Game &g);
// A won Heartbeat showdown.
void CelebrateShowdown(Game &g);
// The line break inside a message.
inline constexpr char kLineBreak = '\r';

} // namespace quintaro

namespace quintaro {
// Shows the panel that a delayed ShowMessage prepared.
void ShowPendingMessage(Game &g);
} // namespace quintaro
