#pragma once
// Counts the draws that complete held cards to five, row by row. It walks the ranks of the
// draw (how many cards of each rank come, and in how many ways), not the draws themselves.
#include "engine/analysis/deck.h"
#include "engine/analysis/hand_classifier.h"
#include "engine/analysis/rules.h"

#include <array>
#include <cstdint>
#include <span>

namespace quintaro::analysis {

using RowCounts = std::array<int64_t, kRowCount>;

// A set of deck indexes as a 64-bit mask.
using CardMask = uint64_t;

class DrawCounter {
  public:
    // live: the cards the draws come from.
    DrawCounter(RuleSet rules, CardMask live);

    // Adds to rows every draw from the live cards that completes the held cards, none of
    // them live, to five.
    void Count(std::span<const int> held, RowCounts &rows);

  private:
    void Draw(int rank, int left, const RankShape &shape, uint16_t drawnRanks, int64_t ways);
    void Score(const RankShape &shape, uint16_t drawnRanks, int64_t ways);

    RuleSet rules_;
    std::array<int, kRanks> live_{};
    std::array<int, kRanks + 1> liveFrom_{};
    std::array<uint16_t, kSuits> liveRanksBySuit_{};
    unsigned flushSuits_ = 0;
    RowCounts *rows_ = nullptr;
};

} // namespace quintaro::analysis
