#pragma once
// Follows a hand from its draw to its end and writes it to the player's history.
#include <cstdint>

namespace quintaro {
class Game;
}

namespace quintaro::coach {

void NoteNewGame(Game &g);
// A new deal: the verdict of the hand before is forgotten.
void NoteDeal(Game &g);
// At the draw, before the unheld cards go: the dealt cards, the hold and its verdict.
void NoteHold(Game &g);
// After the draw is scored: the final hand and its win.
void NoteFinalHand(Game &g);
void NoteDoubleUpStart(Game &g);
void NoteDoubleUpStep(Game &g);
// The hand is over: payout chips were collected (0 when none), and the credit before they
// were was creditBeforePayout. Writes the hand when the history is there.
void FinishHand(Game &g, int64_t payout, double creditBeforePayout);

} // namespace quintaro::coach
