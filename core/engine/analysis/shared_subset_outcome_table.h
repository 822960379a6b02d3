#pragma once
// One subset-outcome table per rule set for the whole run, built the first time it is asked
// for: the coach judges every finished hand with it, and the paytable's return shown in the
// windows is worked out on it.
#include "engine/analysis/subset_outcome_table.h"

namespace quintaro::analysis {

// Safe to ask for from any thread.
const SubsetOutcomeTable &SharedSubsetOutcomeTable(RuleSet rules);

} // namespace quintaro::analysis
