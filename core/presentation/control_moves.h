#pragma once
// Which move each play control of the table stands for. The rules' legal moves decide which of
// them take input: the table never offers a move the rules would refuse.
#include "engine/moves.h"
#include "presentation/main_form.h"

#include <optional>

namespace quintaro {

// The move a press on the control asks for; none for the controls that are not moves (the
// menu, help, save, the sound switch...).
std::optional<Move> MoveOfControl(const MainForm &m, const TableState &s, ControlId id);
// The play controls take input only while their move is legal: enabled follows the rules.
void OfferLegalMoves(MainForm &m, const TableState &s);

} // namespace quintaro
