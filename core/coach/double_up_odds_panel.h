#pragma once
// The double-up odds on the table, while the player wants them: beside the two guess buttons
// of Red and Black and Up and Down, and above the Heartbeat picture.
#include "coach/double_up_odds.h"

#include <optional>
#include <string>

namespace quintaro {
class Stage;
}

namespace quintaro::coach {

// The pop-up menu's "Odds" item: ticks or unticks it and stores the choice.
void ToggleOdds(Stage &g);
bool OddsOn(const Stage &g);

// The odds of the decision the table waits for, if a double-up game waits for one.
struct TableOdds {
    int16_t DoubleGame = 0;
    GuessOdds Guess;       // Red and Black, Up and Down
    ShowdownOdds Showdown; // Heartbeat
};
std::optional<TableOdds> CurrentOdds(const Stage &g);

// Shows or hides the odds after each step of a double-up game.
void UpdateOddsLabels(Stage &g);
// A chance as the table shows it, e.g. "48.9 %", or "~48.9 %" when estimated; with the pack's
// decimal mark.
std::string PercentText(const Stage &g, double chance, bool estimate = false);

} // namespace quintaro::coach
