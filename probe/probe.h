#pragma once
// pollr's steps: its command line, what it opens, and the answer it leaves behind.
#include <iosfwd>
#include <string>

namespace pollr {

enum class Action { Probe, Help, Version, Usage };

struct CommandLine {
    Action action = Action::Probe;
    std::string markerFolder; // "" when not given
    std::string address;      // the arguments joined by blanks; "" when none
    std::string error;        // why the command line was refused
};

// --help, --version, --markers FOLDER and the address; any other option is refused.
CommandLine ParseCommandLine(int argc, char **argv);
void PrintUsage(std::ostream &out);

// The folder of the running program, without a trailing slash; "" when unknown.
std::string OwnFolder();

// The address given on the command line; else the first line of "pollr.url" in folder (the
// program's); else the built-in default.
std::string ProbeAddress(const std::string &given, const std::string &folder);

enum class Outcome { NoLibrary, Opened, Failed };

// One GET of url that ends as soon as the response headers are in; bounded in time.
Outcome OpenUrl(const std::string &url);

void DeleteMarkers(const std::string &folder);
// Writes "X" and a line break to folder/name, complete or not at all.
void WriteMarker(const std::string &folder, const std::string &name);

} // namespace pollr
