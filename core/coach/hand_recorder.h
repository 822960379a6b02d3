#pragma once
// Follows a hand from its draw to its end and writes it to the player's history.
#include <cstdint>

namespace quintaro {
class Stage;
}

namespace quintaro::coach {

void NoteNewGame(Stage &g);
// A new deal: the verdict of the hand before is forgotten.
void NoteDeal(Stage &g);
// At the draw, before the unheld cards go: the dealt cards, the hold and its verdict.
void NoteHold(Stage &g);
// After the draw is scored: the final hand and its win.
void NoteFinalHand(Stage &g);
void NoteDoubleUpStart(Stage &g);
void NoteDoubleUpStep(Stage &g);
// The hand is over: payout chips were collected (0 when none), and the credit before they
// were was creditBeforePayout. Writes the hand when the history is there.
void FinishHand(Stage &g, int64_t payout, double creditBeforePayout);

} // namespace quintaro::coach
