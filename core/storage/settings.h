#pragma once
// The program's keys in the per-user settings store, all in section "Impostazioni".
#include "model/form.h"

#include <string>

namespace quintaro {

class Stage;

inline constexpr const char *kSettingsSection = "Impostazioni";

// The executable's base name: the application name of every key but the reading of "Path".
std::string SettingsAppName(const Stage &g);
// The product name: the application name under which "Path" is read.
std::string ProductAppName(const Stage &g);

std::string ReadSetting(Stage &g, const std::string &key, const std::string &fallback);
bool WriteSetting(Stage &g, const std::string &key, const std::string &value);
// Turns a ticked menu item over and stores its tick under key as "S" or "N".
void ToggleStoredTick(Stage &g, ControlId item, const std::string &key);

} // namespace quintaro
