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

class SubsetOutcomeTable {
  public:
    // Scores every hand once per four-card subset, split over the given number of threads.
    SubsetOutcomeTable(RuleSet rules, unsigned threads);

    RuleSet Rules() const { return rules_; }

    // The outcome counts of every hold of a hand of ascending deck indexes, by the mask of the
    // held cards, over the 47 cards left in the deck.
    void CountHolds(const std::array<int, kHandSize> &hand,
                    std::array<RowCounts32, 1 << kHandSize> &holds) const;

  private:
    void FillFourCardLevel(unsigned threads);
    void FillLevelFromNext(int size);

    RuleSet rules_;
    // levels_[k][colex index of a k-card set], for k = 0..4.
    std::array<std::vector<RowCounts32>, kHandSize> levels_;
};

} // namespace quintaro::analysis
