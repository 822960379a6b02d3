/*
 * Derives the working folder from the program's path, /games/a/pollr giving /games/a, and starts
 * nothing when there is no process port.
 */
#include "online/run_program.h"

#include "ports/processes.h"
#include "presentation/stage.h"

#include <filesystem>

namespace quintaro {

bool RunProgram(Stage &g, const std::string &program, const std::vector<std::string> &arguments) {
    if (!g.ports.processes)
        return false;
    std::string directory = std::filesystem::path(program).parent_path().string();
    return g.ports.processes->StartDetached(program, arguments, directory);
}

} // namespace quintaro
