#pragma once
// The player's moves as data. The rules list the moves a state allows and play only those: a
// move the state does not allow is refused and changes nothing, whoever asks for it (a click,
// a key, a script or a test).
#include "engine/table.h"

#include <string>
#include <vector>

namespace quintaro {

enum class MoveKind {
    NewGame,     // fifty chips, a fresh game
    LoadGame,    // a new game from the saved holding the move carries
    DealOrDraw,  // the deal while betting, the draw while holding
    Hold,        // slot 1..5 held or let go
    MoveChip,    // chip index (0..9 credit pile, 10..19 bet pile) of a row
    Double,      // a win is played in a double-up game
    Collect,     // a win goes to the credit
    GuessFirst,  // red, or up
    GuessSecond, // black, or down
    Call,        // Heartbeat: the raise standing is called (or the player's own raise made)
    Fold,        // Heartbeat: the pot is given up
    // The table's own steps, not the player's.
    OpenTable,   // the table is set up at start
    ShowAttract, // no game: the attract mode runs
};

struct Move {
    MoveKind kind = MoveKind::NewGame;
    int slot = 0;  // Hold: 1..5
    int row = 0;   // MoveChip: 0 (value 1) .. kChipRows - 1
    int index = 0; // MoveChip: 0..19
    // LoadGame: what the saved game holds, read before the move (a new game's without one).
    SavedHolding holding{};

    bool operator==(const Move &) const = default;

    static Move Hold(int slot) { return {MoveKind::Hold, slot, 0, 0}; }
    static Move Chip(int row, int index) { return {MoveKind::MoveChip, 0, row, index}; }
    static Move Load(const SavedHolding &holding) { return {MoveKind::LoadGame, 0, 0, 0, holding}; }
};

// Every move the state allows, chips included (each chip that lies in a pile).
std::vector<Move> LegalMoves(const TableState &s);
bool IsLegal(const TableState &s, const Move &move);
// Plays a legal move; an illegal one is refused (false) and changes nothing, not even a sound.
bool Play(const Table &t, const Move &move);

// "Hold 3", "Chip 2/14": for messages and test failures.
std::string MoveName(const Move &move);

} // namespace quintaro
