#include "desktop/autostart.h"

#include "ui/game.h"

namespace quintaro {

void UpdateAutostartEntry(Game &g) {
    // Failures are not reported: the tick and the stored wish change all the same.
    if (g.AutostartDisabled)
        g.ports.desktop.RemoveAutostart();
    else
        g.ports.desktop.WriteAutostart(g.info.exePath, "S");
}

} // namespace quintaro
