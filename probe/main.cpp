// pollr: can this computer open a web page right now? The answer is a marker file in the
// folder its launcher names: "pollron" when the address answered, "pollroff" when it did not,
// none when HTTP could not be started at all. No window, no message, no exit code with
// meaning; only when there is no folder for the answer at all it says so on standard error and
// ends with 1, having written nothing.
#include "probe.h"
#include "user_folders.h"

#include <iostream>

int main(int argc, char **argv) {
    const pollr::CommandLine line = pollr::ParseCommandLine(argc, argv);
    switch (line.action) {
    case pollr::Action::Help:
        pollr::PrintUsage(std::cout);
        return 0;
    case pollr::Action::Version:
        std::cout << "pollr " << QUINTARO_VERSION << '\n';
        return 0;
    case pollr::Action::Usage:
        std::cerr << line.error << '\n';
        pollr::PrintUsage(std::cerr);
        return 2;
    case pollr::Action::Probe:
        break;
    }
    std::string folder = line.markerFolder;
    if (folder.empty()) {
        folder = quintaro::ProbeMarkerFolder();
        if (folder.empty()) {
            std::cerr << "pollr: no folder for the answer: neither XDG_RUNTIME_DIR nor HOME "
                         "is an absolute folder\n";
            return 1;
        }
        quintaro::MakePrivateFolder(folder);
    }
    pollr::DeleteMarkers(folder);
    switch (pollr::OpenUrl(pollr::ProbeAddress(line.address, pollr::OwnFolder()))) {
    case pollr::Outcome::Opened:
        pollr::WriteMarker(folder, "pollron");
        break;
    case pollr::Outcome::Failed:
        pollr::WriteMarker(folder, "pollroff");
        break;
    case pollr::Outcome::NoLibrary:
        break;
    }
    return 0;
}
