/*
 * Reads and writes text settings in one section of the platform's store, filed under the program's
 * exe name rather than its product name.
 */
#include "program/settings.h"

#include "program/game.h"

namespace quintaro {

std::string SettingsAppName(const Game &g) {
    return g.info.exeName;
}

std::string ProductAppName(const Game &g) {
    return g.info.productName;
}

std::string ReadSetting(Game &g, const std::string &key, const std::string &fallback) {
    return g.ports.settings.Read(SettingsAppName(g), kSettingsSection, key, fallback);
}

bool WriteSetting(Game &g, const std::string &key, const std::string &value) {
    return g.ports.settings.Write(SettingsAppName(g), kSettingsSection, key, value);
}

void ToggleStoredTick(Game &g, ControlId item, const std::string &key) {
    Control &tick = g.main[item];
    tick.checked = !tick.checked;
    // Stores the state after the flip: an unticked item becomes ticked and saves "S".
    WriteSetting(g, key, tick.checked ? "S" : "N");
}

} // namespace quintaro
