#pragma once
// The phase machine and the operations that the table's handlers call.
#include "engine/table.h"

namespace quintaro {

// Sets the phase and runs its steps; re-entrant: a phase may enter the next one and go on.
void EnterPhase(const Table &t, TablePhase phase);
// A new game from holding (fifty chips and no statistics for a new one): one chip of it is
// staked at once.
void StartGame(const Table &t, const SavedHolding &holding);
// The play button: the deal while betting, the draw otherwise.
void DealOrDraw(const Table &t);
// The hand's holds end: its cards leave play (a new deal, a double-up game, the collect, a new
// game).
void ClearHolds(const Table &t);
// A press on HOLD bar (or card) i, 1..5.
void ToggleHold(const Table &t, int index);

} // namespace quintaro
