#pragma once
#include <string>

namespace quintaro {

// What the program knows about itself and how it was started.
struct ProgramInfo {
    std::string folder;  // the game folder, without a trailing slash
    std::string exePath; // full path of the running executable
    std::string exeName; // its base name, without folder and extension
    std::string productName = "Quintaro";
    int versionMajor = 1;
    int versionMinor = 0;
    int versionRevision = 0;
    std::string commandLine; // the whole command line as one string
    bool otherInstanceRunning = false;
    std::string siteHost;       // the maker's web server, e.g. "https://www.example.org"
    std::string contactAddress; // the maker's mail address
};

} // namespace quintaro
