#pragma once
// quintaro-cli's play commands live in a module of their own, loaded only when one of them
// runs: the analysis commands then start without loading Qt, libcurl, SQLite and libsodium.

namespace quintaro::cli {

constexpr const char *kPlayModule = "quintaro-cli-play.so";

// Loads the module and runs the command line through it; 2 after a message on standard
// error when the module cannot be loaded.
int RunPlayModule(int argc, char **argv);

} // namespace quintaro::cli

// The module's entry: plays, or runs the history command, for the whole command line.
extern "C" int quintaro_cli_play(int argc, char **argv);
