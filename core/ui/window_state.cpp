#include "ui/window_state.h"

#include "ui/game.h"

namespace quintaro {

void MinimizeMain(Game &g) {
    g.window.minimized = true;
    if (g.ports.desktop.TrayAvailable())
        g.window.visible = false;
}

void RestoreMain(Game &g) {
    g.window.minimized = false;
    g.window.visible = true;
}

} // namespace quintaro
