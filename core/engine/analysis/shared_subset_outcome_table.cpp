#include "engine/analysis/shared_subset_outcome_table.h"

namespace quintaro::analysis {

const SubsetOutcomeTable &SharedSubsetOutcomeTable(RuleSet rules) {
    if (rules == RuleSet::kStandard) {
        static const SubsetOutcomeTable standard(RuleSet::kStandard, MachineCores());
        return standard;
    }
    static const SubsetOutcomeTable quintaro(RuleSet::kQuintaro, MachineCores());
    return quintaro;
}

} // namespace quintaro::analysis
