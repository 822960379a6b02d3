#pragma once
// Pictures on the table's controls: buttons, HOLD bars, digit rows, chip piles, pauses.
#include "engine/chip_counts.h"
#include "model/form.h"

#include <array>
#include <initializer_list>

namespace quintaro {

class Game;

enum class DigitRow { Credit, Bet, Raise };

void ShowNumber(Game &g, double value, DigitRow row);
void LightButton(Game &g, ControlId button);
void DimButton(Game &g, ControlId button);
void ShowHoldBar(Game &g, int index);
void ResetHoldBars(Game &g);
void ClearHolds(Game &g);
void ShowHoldsFromHand(Game &g);
void EnableCards(Game &g);
void DisableCards(Game &g);
void UpdateCreditDisplay(Game &g, float animate);
void UpdateBetDisplay(Game &g, float pause, float direction);
void ShowCreditChips(Game &g, const ChipCounts &counts, float animate);
void ShowBetChips(Game &g, const ChipCounts &counts, float pause, float direction);
void FlyChip(Game &g, int pile, int startTop, float direction);
// A blocking pause: no input, no timer tick.
void WaitSeconds(Game &g, double seconds);
// Shows a control's current look at once.
void Repaint(Game &g, ControlId id);
void SetVisible(Game &g, std::initializer_list<ControlId> ids, bool visible);

} // namespace quintaro
