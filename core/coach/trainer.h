#pragma once
// The trainer: after each draw, the verdict on the player's hold in a plaque of its own,
// from the draw while the hand's cards are in play.
#include <string>

namespace quintaro {
class Stage;
}

namespace quintaro::coach {

struct HoldVerdict;

// The pop-up menu's "Trainer" item: ticks or unticks it and stores the choice.
void ToggleTrainer(Stage &g);
bool TrainerOn(const Stage &g);
// Shows the verdict of the last draw while there is one and the trainer is on.
void UpdateTrainerPlaque(Stage &g);
// The verdict goes with the hand's cards: a double-up game or the collect took them.
void ClearTrainerPlaque(Stage &g);
// E.g. "BEST 1 2 5  EV 7.32\rYOURS EV 5.10\rCOST 2.22", or "BEST HOLD!\rEV 7.32" for a correct
// hold; values for the bet.
std::string TrainerText(const Stage &g, const HoldVerdict &verdict, int bet);
// The positions 1..5 of the cards a mask keeps, e.g. "1 2 5", or "-" for none.
std::string HoldPositions(unsigned mask);

} // namespace quintaro::coach
