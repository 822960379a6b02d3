/*
 * Looks up the play entry point in the separately loaded module, forwards the whole command line
 * to it and returns its exit code.
 */
#include "play_module.h"

#include "program_module.h"

#include <iostream>

namespace quintaro::cli {

int RunPlayModule(int argc, char **argv) {
    ProgramModule module(kPlayModule);
    auto *play = module.Entry<decltype(quintaro_cli_play)>("quintaro_cli_play");
    if (!play) {
        std::cerr << "quintaro-cli: cannot load the play commands: " << module.Failure() << '\n';
        return 2;
    }
    return play(argc, argv);
}

} // namespace quintaro::cli
