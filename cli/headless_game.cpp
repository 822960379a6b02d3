#include "headless_game.h"

#include "presentation/table_speed.h"
#include "ui/events.h"

namespace quintaro {

HeadlessGame::HeadlessGame(SettingsStore &settings, Internet *internet, Processes *processes,
                           HandHistory *history, ProgramInfo info, uint64_t seed)
    : game(Ports{clock, sound, settings, boxes, files, desktop, screen, internet, processes,
                 history},
           std::move(info), seed) {
    clock.runTimers = [this](int64_t now) {
        RunDueTimers(game, now);
        return NextTimerDue(game);
    };
    clock.onHold = [this](int64_t ms) { frames.Record(clock.NowMs(), ms, game.look.Answers); };
    // A control painted at once stays as long as the window holds it, while the clock stays.
    screen.onRepaint = [this](const Control &control) {
        if (control.repaintHoldMs > 0 && control.visible)
            frames.Record(clock.NowMs(), ScaledPauseMs(game, control.repaintHoldMs),
                          game.look.Answers);
    };
}

} // namespace quintaro
