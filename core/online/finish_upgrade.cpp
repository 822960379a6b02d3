#include "language/language_pack.h"
#include "online/program_files.h"
#include "online/run_program.h"
#include "online/upgrade.h"
#include "program/exit.h"
#include "program/game.h"
#include "program/settings.h"

namespace quintaro {

void FinishUpgrade(Game &g) {
    if (ToUpper(g.info.exeName) != "UPGRADE")
        return;
    // The old game may still be ending.
    g.ports.clock.WaitBlocking(1000);
    const std::string target =
        g.ports.settings.Read(ProductAppName(g), kSettingsSection, "Path", "");
    const std::string self =
        g.info.exePath.empty() ? g.InFolder("/" + g.info.exeName) : g.info.exePath;
    if (!ReplaceWithCopy(self, target) || !RunProgram(g, target, {}))
        g.ports.boxes.Show("Close The Program and repeat the operation", g.info.productName,
                           BoxButtons::Ok, BoxIcon::Critical);
    ExitGame(g);
}

} // namespace quintaro
