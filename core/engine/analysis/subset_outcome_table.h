#pragma once
// For every set of up to four cards, how many of the five-card hands that contain it end in
// each paytable row. With it, the draws of a hold are counted by inclusion and exclusion: the
// hands that contain the held cards, less those that also contain a discarded card, and so on.
#include "engine/analysis/deck.h"
#include "engine/analysis/rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quintaro::analysis {

using RowCounts32 = std::array<int32_t, kRowCount>;

// The threads the analysers share their work out over: one per core of the machine.
unsigned MachineCores();

// The payout of a hand and its subsets in multiples of the bet, by the mask of the hand's cards.
using SubsetPayouts = std::array<int64_t, 1 << kHandSize>;

// Where the subsets of a hand of ascending deck indexes stand in the table, by the mask of
// their cards: the colex index among the sets of their size. The whole hand is not in the
// table; its row stands for it.
struct HandSubsets {
    std::array<int32_t, 1 << kHandSize> Index{};
    PayRow Row = kRowNothing;
};

// Weights put on sets of up to four cards, by size and colex index, and on whole hands, by
// row: the draws of many holds, each weighted, to be counted row by row in one pass over the
// table at the end instead of one hold at a time.
struct SubsetWeights {
    SubsetWeights();

    // Adds the weight to the sets whose hands make up the draws of the hold of the hand.
    void AddHold(const HandSubsets &subsets, unsigned heldMask, int64_t weight);

    std::array<std::vector<int64_t>, kHandSize> Levels;
    std::array<int64_t, kRowCount> WholeHands{};
};

class SubsetOutcomeTable {
  public:
    // Scores the completions of every four-card set, pattern by pattern of ranks.
    explicit SubsetOutcomeTable(RuleSet rules);

    RuleSet Rules() const { return rules_; }

    HandSubsets Subsets(const std::array<int, kHandSize> &hand) const;

    // The outcome counts of every hold of a hand of ascending deck indexes, by the mask of the
    // held cards, over the 47 cards left in the deck.
    void CountHolds(const std::array<int, kHandSize> &hand,
                    std::array<RowCounts32, 1 << kHandSize> &holds) const;

    // What the paytable pays over the hands that contain each set, by level and colex index.
    using PayoutLevels = std::array<std::vector<int64_t>, kHandSize>;
    PayoutLevels Payouts(const Paytable &paytable) const;

    // The total payout of the draws of every hold of a hand, from the levels of Payouts: the
    // same inclusion and exclusion on one number per set.
    void PayHolds(const PayoutLevels &payouts, const Paytable &paytable, const HandSubsets &subsets,
                  SubsetPayouts &holds) const;

    // The weighted draws, row by row: the sum over the sets of weight times outcome counts.
    std::array<int64_t, kRowCount> CountWeighted(const SubsetWeights &weights) const;

  private:
    template <typename Count> using Level = std::vector<std::array<Count, kRowCount>>;

    void FillFourCardLevel();
    RowCounts32 Counts(int size, int32_t index) const;

    RuleSet rules_;
    // By colex index of the set: a four-card set is in at most 48 hands, a three-card one in
    // 1,176 and a two-card one in 19,600, so those levels keep narrow counts.
    Level<uint8_t> four_;
    Level<uint16_t> three_;
    Level<uint16_t> two_;
    Level<int32_t> one_;
    Level<int32_t> none_;
};

} // namespace quintaro::analysis
