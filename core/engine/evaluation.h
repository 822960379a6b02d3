#pragma once
// Scoring of a hand of up to five cards and the comparison of two scored hands. A flush ranks
// above a full house; equal figures are separated by suit, hearts highest.
#include "engine/cards.h"

namespace quintaro {

enum Category : int16_t {
    kNoCombination = 0,
    kPair = 1,
    kTwoPair = 2,
    kThreeOfAKind = 3,
    kStraight = 4,
    kFullHouse = 5,
    kFlush = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,
};

struct HandResult {
    int16_t Category = 0;
    int16_t TripsValue = 0;
    int16_t PairValue = 0;
    int16_t SecondPairValue = 0;
    int16_t HighValue = 0;
    int16_t HighSuit = 0;
    bool operator==(const HandResult &) const = default;
};

// Scores slots 1..count (0 = all 52) and marks the cards of the combination found. It never
// clears a mark: marked cards do not count as partners, so callers clear marks first.
HandResult EvaluateHand(CardArray &hand, int count);

// True when the computer's hand is equal to or better than the player's.
bool ComputerWinsShowdown(const HandResult &player, const HandResult &computer);
// The same category and the same deciding figures: a tie, which the computer takes.
bool ShowdownTied(const HandResult &player, const HandResult &computer);

// A pair pays from jacks up; every higher category pays.
bool IsWinningHand(const HandResult &result);

} // namespace quintaro
