/*
 * Fills one HoldOutcomes for each hold mask, either by counting draws with a DrawCounter or by
 * reading a prepared table. Both ways index the result by mask, and ExpectedValue turns one entry
 * into a payout.
 */
#include "engine/analysis/hold_outcomes.h"

#include "engine/analysis/binomial.h"

#include <algorithm>
#include <bit>

namespace quintaro::analysis {

std::array<HoldOutcomes, kHoldCount>
CountHoldOutcomes(RuleSet rules, const std::array<int, kHandSize> &hand, CardMask outOfDeck) {
    CardMask handMask = 0;
    for (const int index : hand)
        handMask |= CardMask{1} << index;
    // The last mask clears bits 52 to 63, which the complement sets and which would inflate
    // liveCount.
    const CardMask live = ~(handMask | outOfDeck) & ((CardMask{1} << kDeckSize) - 1);
    const int liveCount = std::popcount(live);
    DrawCounter counter(rules, live);

    std::array<HoldOutcomes, kHoldCount> holds{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        std::array<int, kHandSize> held{};
        std::size_t kept = 0;
        for (int i = 0; i < kHandSize; ++i)
            if ((mask >> i & 1) != 0)
                held[kept++] = hand[i];
        HoldOutcomes &hold = holds[mask];
        hold.HeldMask = mask;
        // Keeping two cards with 47 live ones leaves C(47, 3) = 16215 draws; keeping all five
        // leaves one.
        hold.Draws = Binomial(liveCount, kHandSize - static_cast<int>(kept));
        // Count adds to the rows, so it relies on holds starting at zero.
        counter.Count(std::span(held).first(kept), hold.Rows);
    }
    return holds;
}

std::array<HoldOutcomes, kHoldCount> CountHoldOutcomes(const SubsetOutcomeTable &table,
                                                       const std::array<int, kHandSize> &hand) {
    std::array<RowCounts32, kHoldCount> counts;
    table.CountHolds(hand, counts);
    std::array<HoldOutcomes, kHoldCount> holds{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        HoldOutcomes &hold = holds[mask];
        hold.HeldMask = mask;
        hold.Draws = Binomial(kLeftInDeck, kHandSize - std::popcount(mask));
        std::copy(counts[mask].begin(), counts[mask].end(), hold.Rows.begin());
    }
    return holds;
}

double ExpectedValue(const Paytable &paytable, const HoldOutcomes &hold) {
    // The sum stays an integer, so rounding enters only with the division. Draws must not be zero,
    // which holds while at least five live cards remain.
    int64_t total = 0;
    for (int row = 0; row < kRowCount; ++row)
        total += hold.Rows[row] * paytable.Multiplier[row];
    return static_cast<double>(total) / static_cast<double>(hold.Draws);
}

} // namespace quintaro::analysis
