#pragma once
// pollr's steps: where it lives, what it opens, and the answer it leaves behind.
#include <string>

namespace pollr {

// The folder of the running program, without a trailing slash; "" when unknown.
std::string OwnFolder();

// The address given on the command line (the arguments joined by blanks); else the first
// line of "pollr.url" beside the program; else the built-in default.
std::string ProbeAddress(int argc, char **argv, const std::string &folder);

enum class Outcome { NoLibrary, Opened, Failed };

// One GET of url that ends as soon as the response headers are in; bounded in time.
Outcome OpenUrl(const std::string &url);

void DeleteMarkers(const std::string &folder);
// Writes "X" and a line break to folder/name, complete or not at all.
void WriteMarker(const std::string &folder, const std::string &name);

} // namespace pollr
