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
        doubleSteps, payout, welcomeDeal;
    std::optional<double> heldValue, bestValue, cost, creditAfter;
    std::optional<std::string> playedAt, dealt, final, outcome;
};

// The hand, when every value is one the game writes; nothing otherwise.
std::optional<HandRecord> HandFromStored(const StoredHand &row);

} // namespace quintaro::coach
