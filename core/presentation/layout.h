#pragma once
// The chip piles and the paytable of the table.

namespace quintaro {

class Game;

void CreateChipPiles(Game &g);
void LayOutChipPiles(Game &g);
void StylePaytable(Game &g);
void ShowPaytableValues(Game &g);
// Gives paytable row (1..8) its normal colours.
void PaintRowNormal(Game &g, int row);

} // namespace quintaro
