#pragma once
// The rules' legal moves decide which play controls of the table take input: the table never
// offers a move the rules would refuse.
#include "presentation/main_form.h"

namespace quintaro {

struct TableState;

// The play controls take input only while their move is legal: enabled (and, for double and
// collect, lit) follows the rules. Each move is asked for once, however many controls offer
// it.
void OfferLegalMoves(MainForm &m, const TableState &s);

} // namespace quintaro
