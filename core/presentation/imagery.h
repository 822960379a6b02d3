#pragma once
// Pictures on the table's controls: buttons, HOLD bars, digit rows, chip piles, pauses.
#include "engine/chip_counts.h"
#include "engine/rule_events.h"
#include "model/form.h"

#include <array>
#include <initializer_list>

namespace quintaro {

class Game;
class MainForm;

enum class DigitRow { Credit, Bet, Raise };

void ShowNumber(Game &g, double value, DigitRow row);
void LightButton(Game &g, ControlId button);
void DimButton(Game &g, ControlId button);
// The HOLD bars as the holds of the table state say.
void ShowHoldBars(Game &g);
// The menu's ticks of the double-up games, from the games the table allows.
void ShowAllowedGames(Game &g);
// The double-up game that a menu item stands for, or kNoDoubleGame.
int DoubleGameOfItem(const MainForm &m, ControlId item);
void EnableCards(Game &g);
void DisableCards(Game &g);
void UpdateCreditDisplay(Game &g, CreditChips how);
void UpdateBetDisplay(Game &g, BetChips how);
void ShowCreditChips(Game &g, const ChipCounts &counts, CreditChips how);
void ShowBetChips(Game &g, const ChipCounts &counts, BetChips how);
enum class ChipFlight { Up, Down };
// A chip flies from startTop over the pile, ten steps of 400 twips.
void FlyChip(Game &g, int pile, int startTop, ChipFlight flight);
// The pause after each chip that lands on the bet.
inline constexpr double kChipStepSeconds = 0.1;
// A blocking pause: no input, no timer tick.
void WaitSeconds(Game &g, double seconds);
// Shows a control's current look at once.
void Repaint(Game &g, ControlId id);
void SetVisible(Game &g, std::initializer_list<ControlId> ids, bool visible);

} // namespace quintaro
