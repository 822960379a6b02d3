#pragma once
// Chips, stakes, wins and the credit.
#include "engine/chip_counts.h"
#include "engine/table.h"

namespace quintaro {

constexpr double kCreditCeiling = 9999999;

// A press on chip index (0..9 credit pile, 10..19 bet pile) of chip row (value 1 .. 1000000).
void MoveChip(const Table &t, int row, int index);
// False when an open Heartbeat raise refuses the chip: above twice the limit, or below the
// call. An accepted chip updates the raise.
bool RaiseAllowsAdding(const Table &t, int value);
bool RaiseAllowsRemoving(const Table &t, int value);
// The last bet is staked again, as much of it as the credit allows; nothing left is game over.
void StakeLastBet(const Table &t);
void CollectWin(const Table &t);
// The player's chips: the credit and the bet, which shows a win waiting to be collected or
// doubled as the amount at stake. Of a Heartbeat's pot only the player's part counts: the win
// staked, the player's half of every raise called and a raise of the player's not yet called;
// the computer's chips in it are not the player's until the showdown is won. Nothing is the
// player's in the attract mode, before a game or after it.
double Holding(const TableState &s);
// A paid hand's win is on the bet: waiting after the draw, or played in a double-up game
// (Heartbeat's pot with it). The bet pile then holds what is at stake, not the bet.
bool WinAtStake(const TableState &s);
// The bet the hand on the table is played for: the stake while betting and holding, the hand's
// own bet while its win is at stake.
int32_t HandBet(const TableState &s);
ChipCounts CreditChipCounts(double credit);
ChipCounts BetChipCounts(int32_t bet);
// The chips a pile shows of row (at most ten): the ones a player can take from it.
int CreditChipsShown(double credit, int row);
int BetChipsShown(int32_t bet, int row);

} // namespace quintaro
