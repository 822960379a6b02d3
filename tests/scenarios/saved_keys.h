#pragma once
// The saved game's keys in a machine's settings store ("P1", "S1".."S7"), read and written in
// plain numbers through the game's own store and scrambling.
#include "cli_run.h"

#include <map>
#include <string>

namespace quintaro::test {

using SavedKeys = std::map<std::string, std::string>;

// The keys of the saved game that the store holds, decoded; a missing key is left out.
SavedKeys ReadSavedKeys(const CliMachine &machine);
// Stores these keys as the game writes them.
void StoreSavedKeys(const CliMachine &machine, const SavedKeys &keys);

} // namespace quintaro::test
