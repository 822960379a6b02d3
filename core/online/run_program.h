#pragma once
// Starting other programs: pollr, a downloaded upgrade package, the upgraded game.
#include <string>
#include <vector>

namespace quintaro {

class Stage;

// Starts program (a full path) with its arguments, detached, in the program's own folder; no
// shell ever reads the arguments. False when it could not be started.
bool RunProgram(Stage &g, const std::string &program, const std::vector<std::string> &arguments);

} // namespace quintaro
