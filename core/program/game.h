#pragma once
// The running program, made of parts with one job each: the rules' state and random source with
// the table's presentation as their listener, the windows as data, the language, the sounds,
// the coach, the attract mode's piles, the upgrade under way and the ports to the platform.
// The program's operations (handlers, timers, windows, online) take it as their first argument;
// the rules take only a Table.
#include "coach/coach_state.h"
#include "engine/random_source.h"
#include "engine/table.h"
#include "engine/table_state.h"
#include "language/language.h"
#include "model/form.h"
#include "online/upgrade.h"
#include "presentation/main_form.h"
#include "presentation/sound_channel.h"
#include "presentation/table_look.h"
#include "presentation/table_presenter.h"
#include "program/open_windows.h"
#include "program/ports.h"
#include "program/program_info.h"

#include <memory>
#include <string>
#include <vector>

namespace quintaro {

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
    TableLook look;
    MainForm main;
    OpenWindows windows;
    LanguageInUse language;
    RandomSource random;
    SoundChannel sounds;
    WindowState window;
    coach::CoachState coach;
    TablePresenter presenter{*this};

    // The rules over this table: its state, its random source and its presentation.
    Table Rules() { return {state, random, presenter}; }

    // Window-level state of the table.
    bool AutostartDisabled = false;
    std::string SiteUrl;
    std::string ProductPageUrl;
    AttractPiles attract;
    bool exited = false;        // ExitGame ran
    std::string paytableReturn; // worked out once, when first shown
    UpgradeSession upgrade;
    // Input and timer events being handled now (more than one while a wait lets events run).
    int eventsUnderWay = 0;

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
