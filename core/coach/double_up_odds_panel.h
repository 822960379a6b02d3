#pragma once
// The double-up odds on the table, while the player wants them: beside the two guess buttons
// of Red and Black and Up and Down, and above the Heartbeat picture.
#include "coach/double_up_odds.h"
#include "coach/guess_values.h"
#include "coach/heartbeat_solver.h"

#include <optional>
#include <string>

namespace quintaro {
class Stage;
struct TableState;
} // namespace quintaro

namespace quintaro::coach {

// The pop-up menu's "Odds" item: ticks or unticks it and stores the choice.
void ToggleOdds(Stage &g);
bool OddsOn(const Stage &g);

// The odds of the decision the table waits for, if a double-up game waits for one.
struct TableOdds {
    int16_t DoubleGame = 0;
    GuessOdds Guess;          // Red and Black, Up and Down
    GuessValues Values;       // the same: going on against collecting
    ShowdownOdds Showdown;    // Heartbeat
    HeartbeatValues Decision; // Heartbeat: the choices' values, when the search solved them
};
std::optional<TableOdds> CurrentOdds(const Stage &g);

// Heartbeat's position as the player meets it now: what the solver values. knownLost: the
// computer called a raise with all its cards up.
HeartbeatPosition HeartbeatPositionOf(const TableState &s, bool knownLost);
// A raise settled in Heartbeat: notes what the computer's call told the player.
void NoteHeartbeatCall(Stage &g);

// Shows or hides the odds after each step of a double-up game.
void UpdateOddsLabels(Stage &g);
// A chance as the table shows it, e.g. "48.9 %", or "~48.9 %" when estimated; with the pack's
// decimal mark.
std::string PercentText(const Stage &g, double chance, bool estimate = false);
// Chips as the table shows a choice's value, e.g. "+12.4" or "-40.0"; with the pack's decimal
// mark.
std::string ChipsText(const Stage &g, double chips);

} // namespace quintaro::coach
