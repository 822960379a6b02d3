#pragma once
// The analyser's deck: cards as indexes 0..51, suit-major, so that a card's rank and suit are
// cheap to get and a set of cards fits a 64-bit mask.
#include <cstdint>

namespace quintaro::analysis {

constexpr int kDeckSize = 52;
constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int kHandSize = 5;
// The cards a draw comes from: the deck less the hand dealt.
constexpr int kLeftInDeck = kDeckSize - kHandSize;

// Rank 0 is the ace, 12 the king; suit 0 is hearts.
constexpr int IndexRank(int index) {
    return index % kRanks;
}
constexpr int IndexSuit(int index) {
    return index / kRanks;
}
constexpr int MakeIndex(int suit, int rank) {
    return suit * kRanks + rank;
}

// Game card codes (suit x 100 + rank) to and from indexes; the code must be valid.
constexpr int CodeToIndex(int code) {
    return MakeIndex(code / 100 - 1, code % 100 - 1);
}
constexpr int16_t IndexToCode(int index) {
    return static_cast<int16_t>((IndexSuit(index) + 1) * 100 + IndexRank(index) + 1);
}

} // namespace quintaro::analysis
