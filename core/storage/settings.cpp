/*
 * Reads and writes the per-user settings through the store's port, with the executable's base name
 * as the application name, so a copy run under another file name looks its keys up elsewhere.
 */
#include "storage/settings.h"

#include "presentation/stage.h"

namespace quintaro {

std::string SettingsAppName(const Stage &g) {
    return g.info.exeName;
}

std::string ProductAppName(const Stage &g) {
    return g.info.productName;
}

std::string ReadSetting(Stage &g, const std::string &key, const std::string &fallback) {
    return g.ports.settings.Read(SettingsAppName(g), kSettingsSection, key, fallback);
}

bool WriteSetting(Stage &g, const std::string &key, const std::string &value) {
    return g.ports.settings.Write(SettingsAppName(g), kSettingsSection, key, value);
}

void ToggleStoredTick(Stage &g, ControlId item, const std::string &key) {
    // The control is turned over first and the letter is taken from it: a ticked item becomes
    // unticked and stores "N".
    Control &tick = g.main[item];
    tick.checked = !tick.checked;
    WriteSetting(g, key, tick.checked ? "S" : "N");
}

} // namespace quintaro
