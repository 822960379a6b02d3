#pragma once
// For every kind of set of up to four cards, how many of the five-card hands that contain such
// a set end in each paytable row. What completes a set to five depends only on its ranks and
// on whether its cards share a suit (only then can a flush come), so a few thousand patterns
// stand for every set of the deck. With it, the draws of a hold are counted by inclusion and
// exclusion: the hands that contain the held cards, less those that also contain a discarded
// card, and so on.
#include "engine/analysis/deck.h"
#include "engine/analysis/rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quintaro::analysis {

using RowCounts32 = std::array<int32_t, kRowCount>;

// The threads the analysers share their work out over: one per processor the process may use.
unsigned MachineCores();

// The payout of a hand and its subsets in multiples of the bet, by the mask of the hand's cards.
using SubsetPayouts = std::array<int64_t, 1 << kHandSize>;

// The patterns of the subsets of a hand but the whole hand, by the mask of their cards taken in
// ascending order of rank, and the row of the whole hand.
struct HandSubsets {
    std::array<int32_t, 1 << kHandSize> Pattern{};
    PayRow Row = kRowNothing;
    // The mask in ascending order of rank of the cards of each mask in the hand's order.
    std::array<unsigned, 1 << kHandSize> ByRankMask{};
};

// Weights put on patterns of sets and on whole hands, by row: the draws of many holds, each
// weighted, to be counted row by row in one pass over the table at the end instead of one hold
// at a time.
struct SubsetWeights {
    SubsetWeights();

    // Adds the weight to the sets whose hands make up the draws of the hold of the hand.
    void AddHold(const HandSubsets &subsets, unsigned heldMask, int64_t weight);

    std::vector<int64_t> OfPattern;
    std::array<int64_t, kRowCount> WholeHands{};
};

class SubsetOutcomeTable {
  public:
    // Counts the completions of one set of each pattern, shared out over the threads.
    explicit SubsetOutcomeTable(RuleSet rules, unsigned threads = 1);

    RuleSet Rules() const { return rules_; }

    // The subsets of five distinct deck indexes in any order.
    HandSubsets Subsets(const std::array<int, kHandSize> &hand) const;

    // The outcome counts of every hold of five distinct deck indexes, by the mask of the held
    // cards, over the 47 cards left in the deck.
    void CountHolds(const std::array<int, kHandSize> &hand,
                    std::array<RowCounts32, 1 << kHandSize> &holds) const;

    // What the paytable pays over the hands that contain a set of each pattern.
    std::vector<int64_t> Payouts(const Paytable &paytable) const;

    // The total payout of the draws of every hold of a hand, by the mask of the held cards in
    // ascending order of rank, from the patterns' payouts: the same inclusion and exclusion on
    // one number per set.
    void PayHolds(const std::vector<int64_t> &payouts, const Paytable &paytable,
                  const HandSubsets &subsets, SubsetPayouts &holds) const;

    // The weighted draws, row by row: the sum over the patterns of weight times outcome counts.
    std::array<int64_t, kRowCount> CountWeighted(const SubsetWeights &weights) const;

  private:
    RuleSet rules_;
    std::vector<RowCounts32> ofPattern_;
};

} // namespace quintaro::analysis
