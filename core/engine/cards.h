#pragma once
// Cards and card arrays. A card is suit x 100 + rank (rank 1 ace .. 13 king; suit 1 hearts,
// 2 diamonds, 3 clubs, 4 spades); 0 is an empty slot. Arrays have 53 slots; hands use 1..5.
#include <array>
#include <cstdint>

namespace quintaro {

struct CardSlot {
    int16_t Card = 0;
    bool Marked = false; // held, or part of the combination found
    bool operator==(const CardSlot &) const = default;
};

constexpr int kCardArraySize = 53;
using CardArray = std::array<CardSlot, kCardArraySize>;

constexpr int16_t MakeCard(int suit, int rank) {
    return static_cast<int16_t>(suit * 100 + rank);
}
constexpr bool IsValidCard(int card) {
    return card / 100 >= 1 && card / 100 <= 4 && card % 100 >= 1 && card % 100 <= 13;
}
// 1 (ace) .. 13 (king) for a valid code, else 0.
constexpr int CardRank(int card) {
    return IsValidCard(card) ? card % 100 : 0;
}
// The rank, with the ace counting 14; 0 for no card.
constexpr int CardValue(int card) {
    const int rank = CardRank(card);
    return rank == 1 ? 14 : rank;
}
// Hearts 4, diamonds 3, clubs 2, spades 1: the order that breaks ties.
constexpr int SuitValue(int card) {
    return IsValidCard(card) ? 5 - card / 100 : 0;
}
// Hearts and diamonds.
constexpr bool IsRed(int card) {
    return SuitValue(card) >= 3;
}

// Slot helpers over slots 1..52.
void ClearUnheld(CardArray &cards, bool all);
void ClearHand(CardArray &cards);
void ClearMarks(CardArray &cards);
void ClearCardMarks(CardArray &cards);
// Lowest empty slot from 1 to 51, or 0 when they all hold cards.
int FirstEmptySlot(const CardArray &cards);
bool Contains(const CardArray &cards, int card);

} // namespace quintaro
