// pollr: can this computer open a web page right now? The answer is a marker file beside the
// program: "pollron" when the address answered, "pollroff" when it did not, none when HTTP
// could not be started at all. No window, no message, no exit code with meaning.
#include "probe.h"

int main(int argc, char **argv) {
    std::string folder = pollr::OwnFolder();
    pollr::DeleteMarkers(folder);
    switch (pollr::OpenUrl(pollr::ProbeAddress(argc, argv, folder))) {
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
