/*
 * Turns pollr's arguments into a CommandLine and prints the usage text. The parser itself prints
 * nothing: it records an action and, on refusal, an error for the caller to act on.
 */
#include "probe.h"

#include <ostream>

namespace pollr {

void PrintUsage(std::ostream &out) {
    out << "usage: pollr [--markers FOLDER] [ADDRESS]\n"
           "Opens ADDRESS (or the address in pollr.url beside the program, or the built-in\n"
           "one) and leaves \"pollron\" in FOLDER when it answered, \"pollroff\" when it did\n"
           "not. FOLDER defaults to $XDG_RUNTIME_DIR/quintaro, else ~/.cache/quintaro.\n"
           "  --markers FOLDER  where the answer is left\n"
           "  --help            show this text\n"
           "  --version         show the version\n";
}

// Arguments are read left to right, and the first help, version or refused option ends the
// reading.
CommandLine ParseCommandLine(int argc, char **argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = Action::Version;
            return line;
        }
        // The next argument is taken as the folder even if it starts with a dash. As the last
        // argument, --markers falls through to the refusal below.
        if (arg == "--markers" && i + 1 < argc) {
            line.markerFolder = argv[++i];
        } else if (arg.starts_with("-")) {
            line.action = Action::Usage;
            line.error = "pollr: unknown option " + arg;
            return line;
        } else {
            // "a b" results from the two arguments a and b.
            line.address += (line.address.empty() ? "" : " ") + arg;
        }
    }
    return line;
}

} // namespace pollr
