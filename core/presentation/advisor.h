#pragma once
// The advisor: while the player wants it, the best hold of the dealt hand with its exact
// expected value, in a small panel of its own beside the paytable.
#include <string>

namespace quintaro {

class Stage;

// The pop-up menu's "Advisor" item: ticks or unticks it and stores the choice.
void ToggleAdvisor(Stage &g);
bool AdvisorOn(const Stage &g);
// Shows the advice while the player holds and draws, hides the panel otherwise.
void UpdateAdvisorPanel(Stage &g);
// The advice for the five cards of the player's hand, e.g. "HOLD 1 2 5\rEV 7.32".
std::string AdviceText(const Stage &g);
// The return of the game's paytable under perfect play, e.g. "100.0424 %"; worked out the
// first time it is asked for.
std::string PaytableReturnText(Stage &g);

} // namespace quintaro
