#include "online/connection_probe.h"

#include "online/online_settings.h"
#include "online/run_program.h"
#include "presentation/stage.h"

#include <chrono>
#include <filesystem>

namespace quintaro {

namespace {

constexpr int kDefaultProbeWaitSeconds = 15;
// pollr is a real process, so its answer is awaited in real time, whatever clock the game
// runs on; the folder is looked at every ProbeCheckInterval, at the first step after it.
constexpr auto kProbeCheckInterval = std::chrono::milliseconds(100);

std::string ProbeMarker(const Stage &g, const char *name) {
    return g.info.probeFolder + "/" + name;
}

} // namespace

int ProbeWaitSeconds(Stage &g) {
    return PositiveWholeSetting(g, "ProbeWait", kDefaultProbeWaitSeconds);
}

void DeleteProbeMarkers(Stage &g) {
    for (const char *marker : {"pollron", "pollroff"})
        if (g.ports.files.IsFile(ProbeMarker(g, marker)))
            g.ports.files.Remove(ProbeMarker(g, marker));
}

namespace {

// pollr where the program's private parts lie; "" when it is in none of those folders.
std::string ProbeProgram(Stage &g) {
    for (const char *folder : kPrivateFolders) {
        const std::string path =
            (std::filesystem::path(g.info.folder) / folder / "pollr").lexically_normal().string();
        if (g.ports.files.IsFile(path))
            return path;
    }
    return {};
}

} // namespace

Task<bool> CheckConnection(Stage &g, std::string argument) {
    using std::chrono::steady_clock;
    // Without a folder of the user's for pollr's answer (no usable home), none can come.
    if (g.info.probeFolder.empty())
        co_return false;
    DeleteProbeMarkers(g);
    const std::string probe = ProbeProgram(g);
    std::vector<std::string> arguments{"--markers", g.info.probeFolder};
    if (!argument.empty())
        arguments.push_back(argument);
    if (probe.empty() || !RunProgram(g, probe, arguments)) {
        DeleteProbeMarkers(g);
        co_return false;
    }
    const auto deadline = steady_clock::now() + std::chrono::seconds(ProbeWaitSeconds(g));
    for (auto nextLook = steady_clock::now();;) {
        nextLook += kProbeCheckInterval;
        co_await Until([&] { return g.exited || steady_clock::now() >= nextLook; });
        // The player left the game while it waited: no answer is needed any more.
        if (g.exited) {
            DeleteProbeMarkers(g);
            co_return false;
        }
        bool on = g.ports.files.IsFile(ProbeMarker(g, "pollron"));
        bool off = !on && g.ports.files.IsFile(ProbeMarker(g, "pollroff"));
        if (on || off || steady_clock::now() >= deadline) {
            DeleteProbeMarkers(g);
            co_return on;
        }
    }
}

} // namespace quintaro
