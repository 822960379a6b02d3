#pragma once
// quintaro-cli history [--csv|--json] [--limit N]: the player's hand history, oldest of the
// chosen hands first. Without a format: one line per hand for reading; --csv: RFC 4180 with a
// header row; --json: an array of objects named like the columns. --limit N: the N newest.
#include <ostream>
#include <string>
#include <vector>

namespace quintaro {
class HandHistory;
}

namespace quintaro::cli {

// args[0] is the command name. Returns 0 (rows that hold no hand the game writes are left out,
// and counted on err); 1 when the history cannot be read; 2 after a message on err for bad
// arguments.
int RunHistoryCommand(const std::vector<std::string> &args, HandHistory &history, std::ostream &out,
                      std::ostream &err);

} // namespace quintaro::cli
