#pragma once
// The chip piles and the paytable of the table.

namespace quintaro {

class Stage;

void CreateChipPiles(Stage &g);
void LayOutChipPiles(Stage &g);
void StylePaytable(Stage &g);
void ShowPaytableValues(Stage &g);
// Gives paytable row (1..8) its normal colours.
void PaintRowNormal(Stage &g, int row);

} // namespace quintaro
