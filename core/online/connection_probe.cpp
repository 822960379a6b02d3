#include "online/connection_probe.h"

#include "online/online_settings.h"
#include "online/run_program.h"
#include "presentation/stage.h"

#include <chrono>
#include <thread>

namespace quintaro {

namespace {

constexpr int kDefaultProbeWaitSeconds = 15;
// pollr is a real process, so its answer is awaited in real time, whatever clock the game
// runs on; the folder is looked at every ProbeCheckInterval.
constexpr auto kProbeCheckInterval = std::chrono::milliseconds(100);
constexpr auto kPauseBetweenEvents = std::chrono::milliseconds(10);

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

bool CheckConnection(Stage &g, const std::string &argument) {
    using std::chrono::steady_clock;
    // Without a folder of the user's for pollr's answer (no usable home), none can come.
    if (g.info.probeFolder.empty())
        return false;
    DeleteProbeMarkers(g);
    const std::string probe = g.InFolder("/pollr");
    std::vector<std::string> arguments{"--markers", g.info.probeFolder};
    if (!argument.empty())
        arguments.push_back(argument);
    if (!g.ports.files.IsFile(probe) || !RunProgram(g, probe, arguments)) {
        DeleteProbeMarkers(g);
        return false;
    }
    const auto deadline = steady_clock::now() + std::chrono::seconds(ProbeWaitSeconds(g));
    auto nextLook = steady_clock::now() + kProbeCheckInterval;
    for (;;) {
        g.ports.clock.HandlePendingEvents();
        // The player left the game while it waited: no answer is needed any more.
        if (g.exited) {
            DeleteProbeMarkers(g);
            return false;
        }
        if (steady_clock::now() >= nextLook) {
            nextLook += kProbeCheckInterval;
            bool on = g.ports.files.IsFile(ProbeMarker(g, "pollron"));
            bool off = !on && g.ports.files.IsFile(ProbeMarker(g, "pollroff"));
            if (on || off || steady_clock::now() >= deadline) {
                DeleteProbeMarkers(g);
                return on;
            }
        }
        std::this_thread::sleep_for(kPauseBetweenEvents);
    }
}

} // namespace quintaro
