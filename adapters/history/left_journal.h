#pragma once
// A write-ahead journal beside the history that no program has open was left by one that
// ended without closing the history: the game killed with hands in it, or a program that
// wrote the file by hand. It may as well be the journal of another database put there, or
// one left from before the file was replaced by an older copy; SQLite replays any journal
// into the file it lies beside, and such a one takes hands away or damages the file.
// SQLite cannot tell them apart, so the journal is first replayed into a copy of the file
// beside it: one that changes or takes away any hand of the file as it stands, or leaves a
// copy that does not hold together, is renamed aside (kept for the player, never replayed).
#include <string>

namespace quintaro {

struct LeftJournal {
    std::string setAside; // the journal's new name when it was set aside
    std::string failure;  // why a journal that must not be replayed could not be set aside
};

// Checks the journal of the history at path before the history is opened.
LeftJournal SetAsideForeignJournal(const std::string &path);

} // namespace quintaro
