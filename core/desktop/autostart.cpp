/*
 * Removes or writes the autostart entry according to AutostartDisabled and returns the port's
 * result.
 */
#include "desktop/autostart.h"

#include "program/game.h"

namespace quintaro {

bool UpdateAutostartEntry(Game &g) {
    if (g.AutostartDisabled)
        return g.ports.desktop.RemoveAutostart();
    return g.ports.desktop.WriteAutostart(g.info.exePath, "S");
}

} // namespace quintaro
