#pragma once
// Scoring of a hand of up to five cards and the comparison of two scored hands. A flush ranks
// above a full house; within a category only its figures count, suits only where they are
// figures, and the computer wins every tie.
#include "engine/cards.h"

#include <cstdint>
#include <optional>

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

// The figures that tell two hands of one category apart, in the order they are compared: the
// top card's value and then its suit (no combination, straights, straight flushes), the rank
// of the pair, of the lower pair, of the three or the four, and a flush's suit. Nothing else
// counts: two pairs of one rank are a tie whatever their suits and the other cards.
enum class Figure : uint8_t { TopCard, TopSuit, Pair, LowerPair, Three, Four, FlushSuit };

// A figure of a scored hand: a card value (ace 14) or a suit value (hearts 4 to spades 1).
int FigureValue(const HandResult &hand, Figure figure);

// What decided between two hands: their categories, or within one category the first of its
// figures that differs; neither when they are tied.
struct ShowdownDecision {
    bool computerWins = true; // ties go to the computer
    bool byCategory = false;
    std::optional<Figure> figure;
    bool Tied() const { return !byCategory && !figure; }
    bool operator==(const ShowdownDecision &) const = default;
};
ShowdownDecision DecideShowdown(const HandResult &player, const HandResult &computer);

// True when the computer's hand is equal to or better than the player's.
bool ComputerWinsShowdown(const HandResult &player, const HandResult &computer);

// A pair pays from jacks up; every higher category pays.
bool IsWinningHand(const HandResult &result);

} // namespace quintaro
