#include "language/language_pack.h"
#include "online/program_files.h"
#include "online/run_program.h"
#include "online/upgrade.h"
#include "presentation/stage.h"
#include "storage/settings.h"

namespace quintaro {

bool IsUpgradeProgram(const ProgramInfo &info) {
    return ToUpper(info.exeName) == "UPGRADE";
}

bool FinishUpgrade(Stage &g) {
    if (!IsUpgradeProgram(g.info))
        return false;
    // The old game may still be ending: no need to wait for it, as the copy replaces its
    // program by a rename, which a running program does not hold up, and the new game it
    // starts may run beside it for a moment.
    const std::string target =
        g.ports.settings.Read(ProductAppName(g), kSettingsSection, "Path", "");
    const std::string self =
        g.info.exePath.empty() ? g.InFolder("/" + g.info.exeName) : g.info.exePath;
    if (!ReplaceWithCopy(self, target) || !RunProgram(g, target, {}))
        g.ports.boxes.Show("Close The Program and repeat the operation", g.info.productName,
                           BoxButtons::Ok, BoxIcon::Critical);
    return true;
}

} // namespace quintaro
