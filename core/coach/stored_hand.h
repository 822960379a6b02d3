#pragma once
// A row of the hand history as the file holds it. The file is the player's to change, so a
// row is checked against what the game writes before anything of it is used.
#include "coach/hand_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quintaro::coach {

// The columns of one row, each as wide as the file stores it; nothing where the column holds
// a value of another kind (text where a number belongs, a number where text does, or none).
struct StoredHand {
    std::optional<int64_t> id, game, bet, staked, held, bestHold, category, win, doubleGame,
        doubleSteps, payout;
    std::optional<double> heldValue, bestValue, cost, creditAfter;
    std::optional<std::string> playedAt, dealt, final, outcome;
};

// The bounds of the values the game writes: a row is read only within them.
struct StoredLimits {
    int64_t LargestAmount; // bets, wins, payouts and double-up steps
    int64_t LargestNumber; // hand ids and game numbers, from 1
    int64_t AllFiveCards;  // the largest hold mask
    double MostValue;      // the top of the paytable, in multiples of the bet
    int64_t CreditCeiling; // the most the credit holds, and the most a showdown adds to a bet
    int64_t LastCategory;  // of a final hand
    int64_t LastDoubleGame;
};
const StoredLimits &StoredHandLimits();

// The hand, when every value is one the game writes; nothing otherwise. Cards are five codes
// of three digits separated by single blanks; the time is stamped as 2026-12-15T10:42:00.123Z.
std::optional<HandRecord> HandFromStored(const StoredHand &row);

} // namespace quintaro::coach
