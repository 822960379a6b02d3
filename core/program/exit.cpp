/*
 * Ends the program, setting exited before Quit so that waits stop; the click ignores the sound
 * switch.
 */
#include "program/exit.h"

#include "presentation/sounds.h"
#include "program/game.h"

namespace quintaro {

void ExitGame(Game &g) {
    PlayClickAlways(g);
    g.ports.desktop.RemoveTrayIcon();
    g.window.visible = false;
    g.exited = true;
    g.ports.desktop.Quit();
}

} // namespace quintaro
