/*
 * Each table is a static local to its own branch, so asking for one rule set doesn't build the
 * other's table.
 */
#include "engine/analysis/shared_subset_outcome_table.h"

namespace quintaro::analysis {

const SubsetOutcomeTable &SharedSubsetOutcomeTable(RuleSet rules) {
    if (rules == RuleSet::kStandard) {
        static const SubsetOutcomeTable standard(RuleSet::kStandard);
        return standard;
    }
    static const SubsetOutcomeTable quintaro(RuleSet::kQuintaro);
    return quintaro;
}

} // namespace quintaro::analysis
