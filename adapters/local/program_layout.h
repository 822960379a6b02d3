#pragma once
// Where a running game finds its data and keeps what it writes.
#include "ports/program_info.h"

namespace quintaro {

// From info.folder (the program's folder): the data folder beside the program, the user's
// download and probe folders (created when missing), and whether the program may replace
// itself: never in a build for a system package or under /usr, else only in a folder the
// player can write.
void LocateProgramFiles(ProgramInfo &info);

} // namespace quintaro
