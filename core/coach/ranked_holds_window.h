#pragma once
// The ranked holds: every hold of the dealt hand with its exact value for the bet, best first,
// the player's own hold marked. It opens with the five best; on request it lists all 32.
namespace quintaro {
class Stage;
}

namespace quintaro::coach {

// Opens the window (or brings it forward) for the hand on the table.
void ShowRankedHolds(Stage &g);
// Follows the hand and the holds while the window is open and a hand is dealt.
void RefreshRankedHolds(Stage &g);

} // namespace quintaro::coach
