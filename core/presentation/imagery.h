#pragma once
// Pictures on the table's controls: buttons, HOLD bars, digit rows, chip piles, pauses.
#include "engine/chip_counts.h"
#include "engine/rule_events.h"
#include "engine/table_state.h"
#include "model/form.h"
#include "presentation/table_timing.h"

#include <array>
#include <initializer_list>

namespace quintaro {

class Stage;
struct MainForm;

enum class DigitRow { Credit, Bet, Raise, Win };

void ShowNumber(MainForm &m, double value, DigitRow row);
void LightButton(MainForm &m, ControlId button);
void DimButton(MainForm &m, ControlId button);
// The HOLD bars as the holds of the table state say.
void ShowHoldBars(MainForm &m, const TableState &s);
// The menu's ticks of the double-up games, from the games the table allows.
void ShowAllowedGames(MainForm &m, const TableState &s);
// The double-up game that a menu item stands for, or kNoDoubleGame.
int DoubleGameOfItem(const MainForm &m, ControlId item);
// The player's cards and HOLD bars take presses, or not.
void SetCardsSelectable(MainForm &m, bool selectable);
void UpdateCreditDisplay(Stage &g, CreditChips how);
void UpdateBetDisplay(Stage &g, BetChips how);
void ShowCreditChips(Stage &g, const ChipCounts &counts, CreditChips how);
void ShowBetChips(Stage &g, const ChipCounts &counts, BetChips how);
enum class ChipFlight { Up, Down };
// A chip flies from startTop over the pile, ten steps of 400 twips.
void FlyChip(Stage &g, int pile, int startTop, ChipFlight flight);
// A blocking pause at the chosen speed: no input, no timer tick.
void WaitMs(Stage &g, int64_t ms);
void WaitMs(Stage &g, timing::PaceLength length);
void SetVisible(MainForm &m, std::initializer_list<ControlId> ids, bool visible);

} // namespace quintaro
