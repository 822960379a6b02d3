#pragma once
// Dealing: each card is a random rank and a random suit, drawn again while it repeats a card
// dealt since the last reset.
#include "engine/cards.h"

namespace quintaro {

class Game;

// Deals up to count cards into the empty slots of hand, lowest first. Past 200 draws in the
// call minRank drops to 1 for the caller too; past 3000 a repeated card is accepted.
void DealCards(Game &g, CardArray &hand, int count, int &minRank);
bool IsDealt(const Game &g, int card);
// The number of HOLD bars without the "H" tag: the cards to draw.
int CountUnheld(const Game &g);

} // namespace quintaro
