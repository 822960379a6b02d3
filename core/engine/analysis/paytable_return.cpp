#include "engine/analysis/paytable_return.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/deal_classes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <numeric>
#include <thread>
#include <vector>

namespace quintaro::analysis {
namespace {

// A common multiple of the numbers of draws of every hold size, so that expected values are
// exact integers in units of 1 / kDrawScale and compare without rounding.
constexpr int64_t kDrawScale = [] {
    int64_t scale = 1;
    for (int draws = 0; draws <= kHandSize; ++draws)
        scale = std::lcm(scale, Binomial(kLeftInDeck, draws));
    return scale;
}();

// What one draw of a hold weighs in units of 1 / kDrawScale, by the mask of the held cards.
constexpr auto kDrawScaleOfHold = [] {
    std::array<int64_t, 1 << kHandSize> scales{};
    for (unsigned mask = 0; mask < scales.size(); ++mask)
        scales[mask] = kDrawScale / Binomial(kLeftInDeck, kHandSize - std::popcount(mask));
    return scales;
}();

// Sums weighted by deals, in units of 1 / kDrawScale.
struct Totals {
    int64_t Payout = 0;
    std::array<int64_t, kRowCount> Rows{};
    int64_t Deals = 0;
};

// The best hold of each deal is found on one payout per set of cards; the draws of the holds
// chosen are counted row by row at the end, from the weights they put on the sets.
void AnalyseShare(const SubsetOutcomeTable &table, const std::vector<int64_t> &payouts,
                  const Paytable &paytable, const std::vector<DealClass> &deals, unsigned first,
                  unsigned stride, Totals &totals) {
    SubsetPayouts holds{};
    SubsetWeights chosen;
    for (std::size_t d = first; d < deals.size(); d += stride) {
        const HandSubsets subsets = table.Subsets(deals[d].Cards);
        table.PayHolds(payouts, paytable, subsets, holds);
        // Of equal holds, the first in the order of the deal's cards.
        unsigned best = 0;
        int64_t bestValue = -1;
        for (unsigned mask = 0; mask < holds.size(); ++mask) {
            const unsigned byRank = subsets.ByRankMask[mask];
            const int64_t value = holds[byRank] * kDrawScaleOfHold[mask];
            if (value > bestValue) {
                bestValue = value;
                best = byRank;
            }
        }
        const int64_t weight = deals[d].Weight;
        totals.Payout += weight * bestValue;
        chosen.AddHold(subsets, best, weight * kDrawScaleOfHold[best]);
        totals.Deals += weight;
    }
    totals.Rows = table.CountWeighted(chosen);
}

PaytableReturn AnalyseDeals(const SubsetOutcomeTable &table, const Paytable &paytable,
                            const std::vector<DealClass> &deals, unsigned threads) {
    assert(table.Rules() == paytable.Rules);
    threads = threads == 0 ? 1 : threads;
    const std::vector<int64_t> payouts = table.Payouts(paytable);
    std::vector<Totals> shares(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(AnalyseShare, std::cref(table), std::cref(payouts),
                             std::cref(paytable), std::cref(deals), t, threads,
                             std::ref(shares[t]));
    AnalyseShare(table, payouts, paytable, deals, 0, threads, shares[0]);
    for (std::thread &worker : workers)
        worker.join();

    Totals sum;
    for (const Totals &share : shares) {
        sum.Payout += share.Payout;
        for (int row = 0; row < kRowCount; ++row)
            sum.Rows[row] += share.Rows[row];
        sum.Deals += share.Deals;
    }
    const auto denominator = static_cast<long double>(sum.Deals) * kDrawScale;
    PaytableReturn result;
    result.Return = static_cast<double>(sum.Payout / denominator);
    for (int row = 0; row < kRowCount; ++row)
        result.Probability[row] = static_cast<double>(sum.Rows[row] / denominator);
    result.Deals = sum.Deals;
    result.DealClasses = static_cast<int64_t>(deals.size());
    return result;
}

} // namespace

PaytableReturn AnalysePaytable(const SubsetOutcomeTable &table, const Paytable &paytable,
                               unsigned threads) {
    return AnalyseDeals(table, paytable, SuitIsomorphicDeals(), threads);
}

PaytableReturn AnalysePaytable(const Paytable &paytable) {
    const unsigned threads = MachineCores();
    return AnalyseDeals(SubsetOutcomeTable(paytable.Rules, threads), paytable,
                        SuitIsomorphicDeals(threads), threads);
}

} // namespace quintaro::analysis
