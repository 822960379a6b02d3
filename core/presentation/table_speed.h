#pragma once
// The speed of the table's pauses, the player's choice in the menu, kept in the settings.
#include "presentation/table_look.h"
#include "presentation/table_timing.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quintaro {

class Stage;

// A pause of the table at the chosen speed (timing::Scaled).
int64_t ScaledPauseMs(const Stage &g, int64_t ms);
int64_t ScaledPauseMs(const Stage &g, timing::PaceLength length);
// "casino", "fast", "instant", "normal" (the relaxed pace): the settings' words for the speeds.
const char *SpeedWord(TableSpeed speed);
std::optional<TableSpeed> SpeedOfWord(const std::string &word);
// The speed stored in the settings, normal when none or an unknown one is stored.
void ReadSpeed(Stage &g);
// Chosen from the menu: taken at once, ticked in the menu and stored.
void ChooseSpeed(Stage &g, TableSpeed speed);
// The menu's ticks follow the speed in use.
void ShowSpeed(Stage &g);

} // namespace quintaro
