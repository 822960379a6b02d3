#pragma once
// The player's choice between the welcome a new game gives (its first hands dealt from the
// high cards) and fair deals from the first hand, kept in the settings and ticked in the menu.
namespace quintaro {

class Stage;

// The stored choice, ticked in the menu; the welcome when none is stored.
void ReadFairDeal(Stage &g);
// Chosen from the menu: the next deal follows it.
void ToggleFairDeal(Stage &g);
// At the player's first new game with the welcome, a message tells what it is and where the
// fair deal is chosen, until the deal or for a while. True when it was shown, once for the
// player.
bool TellOfTheWelcome(Stage &g);

} // namespace quintaro
