#pragma once
// The exact return of a paytable under the best play: every deal of five cards, each hold
// with the highest expected payout, over every draw.
#include "engine/analysis/rules.h"
#include "engine/analysis/subset_outcome_table.h"

#include <array>
#include <cstdint>

namespace quintaro::analysis {

struct PaytableReturn {
    double Return = 0;                           // expected payout per unit bet
    std::array<double, kRowCount> Probability{}; // of each final row
    int64_t Deals = 0;                           // deals covered, all 2,598,960
    int64_t DealClasses = 0;                     // suit-isomorphic classes analysed
};

// Uses a table built for paytable.Rules; the deal classes are shared out over the threads.
PaytableReturn AnalysePaytable(const SubsetOutcomeTable &table, const Paytable &paytable,
                               unsigned threads);

// Builds the table and analyses, on all the cores the machine has.
PaytableReturn AnalysePaytable(const Paytable &paytable);

} // namespace quintaro::analysis
