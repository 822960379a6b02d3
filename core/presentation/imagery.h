#pragma once
// Pictures on the table's controls: buttons, HOLD bars, digit rows, chip piles, pauses.
#include "engine/chip_counts.h"
#include "engine/rule_events.h"
#include "model/form.h"

#include <array>
#include <initializer_list>

namespace quintaro {

class Stage;
class MainForm;

enum class DigitRow { Credit, Bet, Raise };

void ShowNumber(Stage &g, double value, DigitRow row);
void LightButton(Stage &g, ControlId button);
void DimButton(Stage &g, ControlId button);
// The HOLD bars as the holds of the table state say.
void ShowHoldBars(Stage &g);
// The menu's ticks of the double-up games, from the games the table allows.
void ShowAllowedGames(Stage &g);
// The double-up game that a menu item stands for, or kNoDoubleGame.
int DoubleGameOfItem(const MainForm &m, ControlId item);
void EnableCards(Stage &g);
void DisableCards(Stage &g);
void UpdateCreditDisplay(Stage &g, CreditChips how);
void UpdateBetDisplay(Stage &g, BetChips how);
void ShowCreditChips(Stage &g, const ChipCounts &counts, CreditChips how);
void ShowBetChips(Stage &g, const ChipCounts &counts, BetChips how);
enum class ChipFlight { Up, Down };
// A chip flies from startTop over the pile, ten steps of 400 twips.
void FlyChip(Stage &g, int pile, int startTop, ChipFlight flight);
// The pause after each chip that lands on the bet.
inline constexpr double kChipStepSeconds = 0.1;
// A blocking pause: no input, no timer tick.
void WaitSeconds(Stage &g, double seconds);
// Shows a control's current look at once.
void Repaint(Stage &g, ControlId id);
void SetVisible(Stage &g, std::initializer_list<ControlId> ids, bool visible);

} // namespace quintaro
