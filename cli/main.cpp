// quintaro-cli: the whole game without a window, driven by a script of user actions, and the
// analysis of hands and paytables. The analysis needs nothing but the core; everything else
// runs in the play module.
#include "analysis_command.h"
#include "play_module.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "analyze" || args[0] == "advise" || args[0] == "strategy"))
        return quintaro::cli::RunAnalysisCommand(args, std::cout, std::cerr);
    return quintaro::cli::RunPlayModule(argc, argv);
}
