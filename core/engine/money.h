#pragma once
// Chips, stakes, wins and the credit.
#include "engine/chip_counts.h"

namespace quintaro {

class Game;
struct TableState;

constexpr double kCreditCeiling = 9999999;

// A press on chip index (0..9 credit pile, 10..19 bet pile) of chip row (value 1 .. 1000000).
void MoveChip(Game &g, int row, int index);
// True when the chip is refused because of an open Heartbeat raise.
bool CheckRaiseAdd(Game &g, int value);
bool CheckRaiseRemove(Game &g, int value);
void StakeLastBet(Game &g);
void CollectWin(Game &g);
// The player's chips: the credit and the bet, which shows a win waiting to be collected or
// doubled as the amount at stake.
double Holding(const TableState &s);
ChipCounts CreditChipCounts(double credit);
ChipCounts BetChipCounts(int32_t bet);

} // namespace quintaro
