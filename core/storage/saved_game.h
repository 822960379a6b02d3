#pragma once
// The saved game: the player's holding and the seven statistics, stored scrambled.
#include "engine/table_state.h"

#include <string>

namespace quintaro {

class Stage;

// Where a game is stored: the player's own saved game, or the game kept when the session ended
// with chips on the table (the same values under "K" and their names), which never takes the
// place of the player's own.
enum class SaveSlot { kPlayer, kKeptAtSessionEnd };

// Shifts each character code c at position i (from 1) to c + i + k within the ring of codes
// 32..255; Decode undoes it. Texts are bytes (Latin-1 codes).
std::string EncodeStoredValue(const std::string &text);
std::string DecodeStoredValue(const std::string &text);

// The save button: asks, then writes "P1" (credit, bet and pending win) and "S1".."S7".
void SaveGame(Stage &g);
// Writes "P1" and "S1".."S7" (or the slot's keys) without asking; false when the store could
// not be written. A win waiting to be collected or doubled is saved as collected, in the
// statistics too.
bool WriteSavedGame(Stage &g, SaveSlot slot = SaveSlot::kPlayer);
// Whether leaving now loses nothing: the saved game holds what the table holds, or there is
// nothing to hold.
bool HoldingSaved(Stage &g);
// Whether starting another game (a new one or the saved one) loses chips: the table holds
// something other than the saved game and than the chips that a new game gives.
bool AnotherGameLosesChips(Stage &g);
// Whether the store holds a saved game: a credit that the game could have written.
bool HasSavedGame(Stage &g, SaveSlot slot = SaveSlot::kPlayer);
// The credit and statistics of the saved game in slot, for the load; a value that is missing,
// does not convert or lies outside what the game can write stays as a new game has it.
SavedHolding ReadSavedHolding(Stage &g, SaveSlot slot = SaveSlot::kPlayer);
// The credit of the game in slot, 0 for none.
double SavedCredit(Stage &g, SaveSlot slot);
// The slot holds no game any more.
void ForgetSavedGame(Stage &g, SaveSlot slot);

} // namespace quintaro
