#pragma once
// The exact outcome of every hold of a hand: for each of the 32 ways to keep cards, how many
// of the possible draws from the cards left in the deck end in each paytable row.
#include "engine/analysis/deck.h"
#include "engine/analysis/draw_counter.h"
#include "engine/analysis/rules.h"
#include "engine/analysis/subset_outcome_table.h"

#include <array>
#include <cstdint>

namespace quintaro::analysis {

constexpr int kHoldCount = 1 << kHandSize;

struct HoldOutcomes {
    unsigned HeldMask = 0; // bit i: the hand's card i is kept
    int64_t Draws = 0;     // equally likely draws of the replacement cards
    RowCounts Rows{};      // how many of them end in each row
};

// Counts every draw of each hold of the five distinct deck indexes. outOfDeck holds the cards
// that can no longer be drawn besides the hand itself (at least five cards must be left). The
// draws are counted by rank patterns, not enumerated, so this takes about a millisecond.
std::array<HoldOutcomes, kHoldCount>
CountHoldOutcomes(RuleSet rules, const std::array<int, kHandSize> &hand, CardMask outOfDeck = 0);

// The same counts for a hand with no other card out of the deck, read from a table of the rule
// set: a few microseconds.
std::array<HoldOutcomes, kHoldCount> CountHoldOutcomes(const SubsetOutcomeTable &table,
                                                       const std::array<int, kHandSize> &hand);

// Expected payout of a hold in multiples of the bet.
double ExpectedValue(const Paytable &paytable, const HoldOutcomes &hold);

} // namespace quintaro::analysis
