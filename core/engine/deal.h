#pragma once
// Dealing: each card is a random rank and a random suit, drawn again while it repeats a card
// dealt since the last reset.
#include "engine/cards.h"
#include "engine/table.h"

namespace quintaro {

// Deals up to count cards into the empty slots of hand, lowest first. Past 200 draws in the
// call minRank drops to 1 for the caller too; past 3000 a repeated card is accepted.
void DealCards(const Table &t, CardArray &hand, int count, int &minRank);
bool IsDealt(const TableState &s, int card);
// The cards dealt since the last reset: 52 when none is left unseen.
int CountDealt(const TableState &s);
// The player's cards not held: the cards to draw.
int CountUnheld(const TableState &s);

} // namespace quintaro
