#pragma once

namespace quintaro {

class Game;

// Scores the player's hand: result, best category, win, and the win blink.
void ScorePlayerHand(Game &g);

} // namespace quintaro
