#pragma once
// The running program: the table state, the windows as data, the language, the sound
// channel, the random generator and the ports to the platform. Every operation of the game
// takes it as its first argument.
#include "coach/coach_state.h"
#include "engine/chip_counts.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "language/language_pack.h"
#include "model/form.h"
#include "presentation/main_form.h"
#include "presentation/sound_channel.h"
#include "ui/ports.h"
#include "ui/program_info.h"

#include <memory>
#include <string>
#include <vector>

namespace quintaro {

class CNetGet;

// Visibility of the table window itself.
struct WindowState {
    bool visible = false;
    bool minimized = false;
    bool fullScreen = false; // the table fills the screen
};

class Game {
  public:
    Game(Ports ports, ProgramInfo info, uint64_t seed);
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    Ports ports;
    ProgramInfo info;
    TableState state;
    MainForm main;
    // Windows besides the table, while they are open (Info, FrmStatistic, frmDownload).
    std::vector<std::unique_ptr<Form>> windows;
    LanguageTable language;
    std::vector<std::string> PraiseMessages;
    RandomSource random;
    SoundChannel sounds;
    WindowState window;
    coach::CoachState coach;

    // Window-level state of the table.
    bool AutostartDisabled = false;
    int LanguageIndex = 0;
    std::string SiteUrl;
    std::string ProductPageUrl;
    int16_t DoubleGameTurn = 0;
    ChipCounts AttractCreditCounts, AttractBetCounts;
    int AttractCreditStep = 0, AttractBetStep = 0;
    bool exited = false;        // ExitGame ran
    std::string paytableReturn; // worked out once, when first shown
    // The upgrade check under way, and its downloads, innermost last, so that a second check
    // is refused and Cancel reaches the fetcher that runs now.
    bool upgradeCheckRunning = false;
    std::vector<CNetGet *> runningDownloads;

    Form *FindWindow(const std::string &name);
    Form &OpenWindow(std::unique_ptr<Form> form);
    void CloseWindow(const std::string &name);
    // The window that takes no input from the others while it is open, if any.
    const Form *ModalWindow() const;
    std::string modalWindow;
    // Input and timer events being handled now (more than one while a wait lets events run).
    int eventsUnderWay = 0;
    // Closed windows are kept until the event that closed them has finished.
    std::vector<std::unique_ptr<Form>> closedWindows;

    // The program's folder followed by a file name given with a leading slash.
    std::string InFolder(const std::string &name) const { return info.folder + name; }
    // The same for the data that comes with the program.
    std::string InData(const std::string &name) const { return info.dataFolder + name; }
    // The timers of every open window.
    std::vector<std::pair<Form *, Timer *>> AllTimers();
    // Switches a timer on; one that runs already keeps its countdown.
    void StartTimer(Timer &timer) {
        if (!timer.enabled)
            timer.Start(ports.clock.NowMs());
    }
    void RestartTimer(Timer &timer, int interval) { timer.Restart(interval, ports.clock.NowMs()); }
};

} // namespace quintaro
