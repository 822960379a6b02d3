#pragma once
#include <string>

namespace quintaro {

// What the program knows about itself and how it was started.
// Where the program's private parts (its modules, the probe pollr) lie from its folder: in the
// build and the install in ../lib/games/quintaro, off the search path; a copy of the program
// taken out of its tree has them beside itself.
constexpr const char *kPrivateFolders[] = {"../lib/games/quintaro", "."};

struct ProgramInfo {
    std::string folder;      // the program's folder, without a trailing slash; never written
    std::string dataFolder;  // language packs, wave files and the guide
    std::string cacheFolder; // upgrade.txt and downloaded upgrade packages
    std::string probeFolder; // pollr's answers
    // False for a packaged or system-wide copy, or one in a folder the player cannot write:
    // its upgrades come from the system's package manager, whoever runs it.
    bool upgradesItself = true;
    std::string exePath; // full path of the running executable
    std::string exeName; // its base name, without folder and extension
    std::string productName = "Quintaro";
    int versionMajor = 1;
    int versionMinor = 0;
    int versionRevision = 0;
    std::string commandLine; // the whole command line as one string
    // The desktop's languages for messages in their order, joined by ":" ("it:en:it_IT.UTF-8"),
    // "" when unknown: the language pack of a first start is the first of them there is.
    std::string locale;
    std::string siteHost;       // the maker's web server, e.g. "https://www.example.org"
    std::string contactAddress; // the maker's mail address
    std::string onlineGuideUrl; // the on-line guide, when the build names one
};

} // namespace quintaro
