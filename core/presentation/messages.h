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
void ShowGameOver(Game &g);
void CelebrateDouble(Game &g);
// The line break inside a message.
inline constexpr char kLineBreak = '\r';

} // namespace quintaro

namespace quintaro {
// Shows the panel that a delayed ShowMessage prepared.
void ShowPendingMessage(Game &g);
} // namespace quintaro
