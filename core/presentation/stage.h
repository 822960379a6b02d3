#pragma once
// The table as the player meets it, and what it is shown and told with: the rules' state and
// random source with the table's presentation as their listener, the table window and the
// windows beside it as data, the language, the sounds, the coach and the ports to the
// platform. The presentation, the coach, the stored settings and the online services take a
// Stage; the program (Game) is a Stage with the program's own parts added.
#include "coach/coach_listener.h"
#include "coach/coach_state.h"
#include "engine/random_source.h"
#include "engine/table.h"
#include "engine/table_state.h"
#include "language/language.h"
#include "model/form.h"
#include "ports/ports.h"
#include "ports/program_info.h"
#include "presentation/button_lettering.h"
#include "presentation/live_speech.h"
#include "presentation/main_form.h"
#include "presentation/open_windows.h"
#include "presentation/sound_channel.h"
#include "presentation/table_look.h"
#include "presentation/table_presenter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintaro {

// Visibility of the table window itself.
struct WindowState {
    bool visible = false;
    bool minimized = false;
    bool fullScreen = false; // the table fills the screen
};

class Stage {
  public:
    Stage(Ports ports, ProgramInfo info, uint64_t seed);
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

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
    // The rules' facts go to the presentation, then the coach, then whoever listens besides.
    FactBus facts;
    coach::CoachListener coachListener{*this};
    // What a screen reader is to say of the facts, once the coach has judged them.
    LiveSpeech speech{*this};

    // The rules over this table: its state, its random source, its presentation and the
    // listeners of its facts.
    Table Rules() { return {state, random, presenter, facts}; }

    ButtonLettering lettering;

    bool exited = false;        // the program is ending: no wait goes on, nothing new starts
    std::optional<double> paytableReturn; // worked out once, when first shown

    // The program's folder followed by a file name given with a leading slash.
    std::string InFolder(const std::string &name) const { return info.folder + name; }
    // The same for the data that comes with the program.
    std::string InData(const std::string &name) const { return info.dataFolder + name; }
    // The timers of the table and of every open window.
    std::vector<std::pair<Form *, Timer *>> AllTimers();
    // Switches a timer on; one that runs already keeps its countdown.
    void StartTimer(Timer &timer) {
        if (!timer.enabled)
            timer.Start(ports.clock.NowMs());
    }
    void RestartTimer(Timer &timer, int interval) { timer.Restart(interval, ports.clock.NowMs()); }
};

} // namespace quintaro
