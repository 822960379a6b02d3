/*
 * Judges a hold by ranking the possible holds of the hand by expected payout and finding the
 * player's mask among them.
 */
#include "coach/hold_verdict.h"

#include "engine/analysis/deck.h"
#include "engine/analysis/hold_ranking.h"
#include "engine/analysis/shared_subset_outcome_table.h"

namespace quintaro::coach {

int HoldVerdict::PlaceOf(double value) const {
    int place = 1;
    // Holds within the tolerance share a place: values 3, 2, 2 and 1 take places 1, 2, 2 and 4.
    for (const HoldChoice &hold : Ranking)
        if (hold.Value > value + kEqualValueTolerance)
            ++place;
    return place;
}

HoldVerdict JudgeHold(const analysis::Paytable &paytable, const std::array<int16_t, 5> &hand,
                      unsigned heldMask) {
    std::array<int, analysis::kHandSize> indexes{};
    for (std::size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = analysis::CodeToIndex(hand[i]);
    const auto &table = analysis::SharedSubsetOutcomeTable(paytable.Rules);
    const auto ranked = analysis::RankHolds(paytable, analysis::CountHoldOutcomes(table, indexes));
    HoldVerdict verdict;
    verdict.HeldMask = heldMask;
    verdict.BestMask = ranked.front().Outcomes.HeldMask;
    verdict.BestValue = ranked.front().ExpectedValue;
    verdict.Ranking.reserve(ranked.size());
    for (const auto &hold : ranked) {
        verdict.Ranking.push_back({hold.Outcomes.HeldMask, hold.ExpectedValue});
        if (hold.Outcomes.HeldMask == heldMask)
            verdict.HeldValue = hold.ExpectedValue;
    }
    // Compares values and not masks, so a different hold that ties with the best also counts as
    // correct.
    verdict.Correct = verdict.HeldValue >= verdict.BestValue - kEqualValueTolerance;
    // PlaceOf walks Ranking, so this must come after the loop that fills it and sets HeldValue.
    verdict.HeldRank = verdict.PlaceOf(verdict.HeldValue);
    return verdict;
}

} // namespace quintaro::coach
