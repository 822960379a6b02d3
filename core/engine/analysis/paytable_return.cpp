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

// The best hold of each deal is found on one payout per set of cards; only the hold chosen is
// counted row by row.
void AnalyseShare(const SubsetOutcomeTable &table, const SubsetOutcomeTable::PayoutLevels &payouts,
                  const Paytable &paytable, const std::vector<DealClass> &deals, unsigned first,
                  unsigned stride, Totals &totals) {
    SubsetPayouts holds{};
    for (std::size_t d = first; d < deals.size(); d += stride) {
        table.PayHolds(payouts, paytable, deals[d].Cards, holds);
        unsigned best = 0;
        int64_t bestValue = -1;
        for (unsigned mask = 0; mask < holds.size(); ++mask) {
            const int64_t value = holds[mask] * kDrawScaleOfHold[mask];
            if (value > bestValue) {
                bestValue = value;
                best = mask;
            }
        }
        const int64_t weight = deals[d].Weight;
        const int64_t rowScale = kDrawScaleOfHold[best];
        const RowCounts32 rows = table.CountHold(deals[d].Cards, best);
        totals.Payout += weight * bestValue;
        for (int row = 0; row < kRowCount; ++row)
            totals.Rows[row] += weight * rows[row] * rowScale;
        totals.Deals += weight;
    }
}

} // namespace

PaytableReturn AnalysePaytable(const SubsetOutcomeTable &table, const Paytable &paytable,
                               unsigned threads) {
    assert(table.Rules() == paytable.Rules);
    threads = threads == 0 ? 1 : threads;
    const std::vector<DealClass> deals = SuitIsomorphicDeals();
    const SubsetOutcomeTable::PayoutLevels payouts = table.Payouts(paytable);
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

PaytableReturn AnalysePaytable(const Paytable &paytable) {
    const unsigned threads = MachineCores();
    const SubsetOutcomeTable table(paytable.Rules, threads);
    return AnalysePaytable(table, paytable, threads);
}

} // namespace quintaro::analysis
