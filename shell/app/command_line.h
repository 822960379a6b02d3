#pragma once
// The window's command line: --help and --version, and the game's own start argument ("S"
// starts it in the tray). Read before the application starts, so that a wrong option is
// answered with the usage even where no display can be opened.
#include <QStringList>
#include <optional>

namespace quintaro::shell {

struct CommandLine {
    std::optional<int> exitCode; // set when the program ends without opening the table
    QStringList gameArguments;   // what is left for the game's command line
};

// Reads argv, leaving Qt's own options (-platform, -style, -display...) to the application.
// Help and the version are printed on standard output (exit code 0); an unknown option prints
// the usage on standard error (exit code 2).
CommandLine ReadCommandLine(int argc, char **argv);

} // namespace quintaro::shell
