#include "online/run_program.h"

#include "ports/processes.h"
#include "program/game.h"

#include <filesystem>

namespace quintaro {

bool RunProgram(Game &g, const std::string &program, const std::vector<std::string> &arguments) {
    if (!g.ports.processes)
        return false;
    std::string directory = std::filesystem::path(program).parent_path().string();
    return g.ports.processes->StartDetached(program, arguments, directory);
}

} // namespace quintaro
