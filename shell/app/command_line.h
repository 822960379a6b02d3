#pragma once
// The window's command line: --help and --version, and the game's own start argument ("S"
// starts it in the tray).
#include <QStringList>
#include <optional>

namespace quintaro::shell {

struct CommandLine {
    std::optional<int> exitCode; // set when the program ends without opening the table
    QStringList gameArguments;   // what is left for the game's command line
};

// True when argv asks for help or the version: those are answered without a display.
bool AsksForInformation(int argc, char **argv);

// Reads arguments (the program name first, Qt's own options already taken out). Help and
// the version are printed on standard output (exit code 0); an unknown option prints the
// usage on standard error (exit code 2).
CommandLine ReadCommandLine(const QStringList &arguments);

} // namespace quintaro::shell
