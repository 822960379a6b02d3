/*
 * Keeps the window's visible, minimised and full-screen flags, from which the attract timer's rest
 * and the moment of offering a kept game follow.
 */
#include "ui/window_state.h"

#include "program/game.h"
#include "ui/session_end.h"

namespace quintaro {

void MinimizeMain(Game &g) {
    g.window.minimized = true;
    if (g.ports.desktop.TrayAvailable())
        g.window.visible = false;
}

void ToggleFullScreen(Game &g) {
    g.window.fullScreen = !g.window.fullScreen;
    g.main[g.main.mnuFullScreen].checked = g.window.fullScreen;
}

void RestoreMain(Game &g) {
    g.window.minimized = false;
    g.window.visible = true;
    // Runs at every restore, after both flags are set; OfferKeptGame itself returns early from the
    // second call on.
    OfferKeptGame(g);
}

bool TableInSight(const Game &g) {
    return g.window.visible && !g.window.minimized;
}

bool TimerResting(const Game &g, const Timer &timer) {
    return &timer == g.main.attractStep && !TableInSight(g);
}

} // namespace quintaro
