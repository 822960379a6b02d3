#pragma once
// A game on fake ports in a folder of its own, with the real HTTP and process adapters, for
// the online services.
#include "curl_internet.h"
#include "local_file_system.h"
#include "memory_ports.h"
#include "posix_processes.h"
#include "program/game.h"
#include "recording_ports.h"
#include "test_folder.h"

#include <functional>
#include <memory>
#include <optional>

namespace quintaro {

class FakeClock : public Clock {
  public:
    int64_t NowMs() override { return now; }
    int64_t TimeOfDayMicros() override { return now * 1000; }
    void Hold(int64_t ms) override { now += ms; }
    void HoldWithTimers(int64_t ms) override { now += ms; }
    int64_t now = 0;
};

class NoSound : public SoundOutput {
  public:
    void Start(const std::string &, int, bool, bool) override {}
};

class QuietDesktop : public Desktop {
  public:
    bool AddTrayIcon(const std::string &) override { return true; }
    void RemoveTrayIcon() override {}
    bool TrayAvailable() override { return true; }
    void PopupMenu() override {}
    bool OpenUrl(const std::string &) override { return false; }
    bool WriteAutostart(const std::string &, const std::string &) override { return false; }
    bool RemoveAutostart() override { return false; }
    bool AutostartExists() override { return false; }
    void Quit() override {}
};

// Keeps the caption of every repainted control, as "Name=caption" or "Name.width=n".
class RecordingScreen : public Screen {
  public:
    void Repaint(const Control &control) override;
    std::vector<std::string> painted;
};

// Records what is started; starts it for real only when asked to.
class RecordingProcesses : public PosixProcesses {
  public:
    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                       const std::string &directory) override {
        started.push_back(program);
        bool real = startEverything || program.ends_with("/pollr");
        return real ? PosixProcesses::StartDetached(program, arguments, directory) : startSucceeds;
    }
    std::vector<std::string> started;
    bool startEverything = false; // else only pollr really starts
    bool startSucceeds = true;
};

struct TestGame {
    explicit TestGame(NetLimits limits = {2000, 400});
    Game &g() { return *game; }
    // Copies pollr into the game folder and points it at url.
    void InstallPollr(const std::string &url);
    void SetTexts(const std::vector<std::pair<std::string, std::string>> &texts);
    // The program's event loop while the upgrade check runs: the player's input (betweenSteps)
    // between one step and the next, until the check has ended.
    void StepUntilEnd();
    // Runs a part of the check to its end in the same way, for its result.
    template <class T> T Run(Task<T> task) {
        std::optional<T> result;
        auto whole = [](Task<T> part, std::optional<T> &out) -> Task<void> { out = co_await part; };
        game->upgrade.check.Start(whole(std::move(task), result));
        StepUntilEnd();
        return result.value();
    }

    TestFolder folder;
    FakeClock clock;
    NoSound sound;
    test::MemorySettings settings;
    ScriptedMessageBoxes boxes;
    LocalFileSystem files;
    QuietDesktop desktop;
    RecordingScreen screen;
    CurlInternet internet;
    RecordingProcesses processes;
    std::unique_ptr<Game> game;
    std::function<void()> betweenSteps; // the user's input while the check waits
};

} // namespace quintaro
