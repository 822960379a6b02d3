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

class SubsetOutcomeTable {
  public:
    // Scores the completions of every four-card set by rank, split over the given threads.
    SubsetOutcomeTable(RuleSet rules, unsigned threads);

    RuleSet Rules() const { return rules_; }

    // The outcome counts of every hold of a hand of ascending deck indexes, by the mask of the
    // held cards, over the 47 cards left in the deck.
    void CountHolds(const std::array<int, kHandSize> &hand,
                    std::array<RowCounts32, 1 << kHandSize> &holds) const;

    // The outcome counts of one hold of such a hand.
    RowCounts32 CountHold(const std::array<int, kHandSize> &hand, unsigned heldMask) const;

    // What the paytable pays over the hands that contain each set, by level and colex index.
    using PayoutLevels = std::array<std::vector<int64_t>, kHandSize>;
    PayoutLevels Payouts(const Paytable &paytable) const;

    // The total payout of the draws of every hold of a hand of ascending deck indexes, from
    // the levels of Payouts: the same inclusion and exclusion on one number per set.
    void PayHolds(const PayoutLevels &payouts, const Paytable &paytable,
                  const std::array<int, kHandSize> &hand, SubsetPayouts &holds) const;

  private:
    template <typename Count> using Level = std::vector<std::array<Count, kRowCount>>;

    void FillFourCardLevel(unsigned threads);
    RowCounts32 Counts(int size, int64_t index) const;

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
