#pragma once
// The saved game: the credit and the seven statistics, stored scrambled.
#include <string>

namespace quintaro {

class Game;

// Shifts each character code c at position i (from 1) to c + i + k within the ring of codes
// 32..255; Decode undoes it. Texts are bytes (Latin-1 codes).
std::string EncodeStoredValue(const std::string &text);
std::string DecodeStoredValue(const std::string &text);

// The save button: asks, then writes "P1" and "S1".."S7".
void SaveGame(Game &g);
// Restores credit and statistics into the table state; a value that does not convert
// leaves its field as it is.
void RestoreSavedGame(Game &g);

} // namespace quintaro
