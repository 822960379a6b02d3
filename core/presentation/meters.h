#pragma once
// The meters on the table: the bet the hand is played for, and the win waiting or, during a
// double-up game, what is at stake.
namespace quintaro {

class Stage;

// The bet meter and the win meter with its caption, from the state.
void ShowMeters(Stage &g);
// The Load and New buttons share the wooden bar with the win meter: the buttons while no game
// runs, the meter during a game.
void OfferGameChoice(Stage &g, bool offered);

} // namespace quintaro
