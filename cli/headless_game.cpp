/*
 * Builds the game on its headless ports and lets the virtual clock fire its timers.
 */
#include "headless_game.h"

#include "ui/events.h"

namespace quintaro {

HeadlessGame::HeadlessGame(SettingsStore &settings, Internet *internet, Processes *processes,
                           HandHistory *history, ProgramInfo info, uint64_t seed)
    : game(Ports{clock, sound, settings, boxes, files, desktop, screen, internet, processes,
                 history},
           std::move(info), seed) {
    // Runs what is due at now, then tells the clock when the next timer is due.
    clock.runTimers = [this](int64_t now) {
        RunDueTimers(game, now);
        return NextTimerDue(game);
    };
}

} // namespace quintaro
