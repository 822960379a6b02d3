#pragma once
// The trainer's verdict on a hold: how much of the best hold's value the player's own hold
// gives up. Holds within kEqualValueTolerance of the best one are all correct.
#include "engine/analysis/rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quintaro::coach {

constexpr double kEqualValueTolerance = 1e-9;

// One of a hand's 32 holds with its expected payout in multiples of the bet.
struct HoldChoice {
    unsigned Mask = 0;
    double Value = 0;
};

struct HoldVerdict {
    unsigned HeldMask = 0; // bit i: the hand's card i is kept
    unsigned BestMask = 0;
    double HeldValue = 0; // expected payout in multiples of the bet
    double BestValue = 0;
    bool Correct = true;
    // Where the player's hold ranks among the 32: 1 for the best, holds of equal value share
    // a place.
    int HeldRank = 1;
    // Every hold, best first (equal values in the order of their masks).
    std::vector<HoldChoice> Ranking;
    // The place in the ranking of a hold of this value: 1 for the best, equal values share it.
    int PlaceOf(double value) const;
    // What the hold cost for a bet, in chips: nothing for a correct hold.
    double Cost(int64_t bet) const {
        return Correct ? 0 : (BestValue - HeldValue) * static_cast<double>(bet);
    }
};

// hand: the five dealt card codes in the order of the table.
HoldVerdict JudgeHold(const analysis::Paytable &paytable, const std::array<int16_t, 5> &hand,
                      unsigned heldMask);

} // namespace quintaro::coach
