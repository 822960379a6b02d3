// The whole-paytable analysis as quintaro-cli analyze runs it (table of subsets, then every
// deal class on all cores), and one advice: the 32 holds of a dealt hand.
#include "engine/analysis/hold_ranking.h"
#include "engine/analysis/paytable_return.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace quintaro::analysis {
namespace {

void AnalyseWholePaytable(benchmark::State &state, Paytable paytable) {
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysePaytable(paytable).Return);
}
BENCHMARK_CAPTURE(AnalyseWholePaytable, standard_9_6, StandardPaytable())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(AnalyseWholePaytable, quintaro, GamePaytable())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Random deals, so that the time is that of an ordinary hand, not of one lucky pattern.
void AdviseOneHand(benchmark::State &state) {
    std::mt19937 random(1);
    std::vector<std::array<int, kHandSize>> hands(64);
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (auto &hand : hands) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), kHandSize, hand.begin());
    }
    const Paytable paytable = GamePaytable();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RankHolds(paytable, hands[next]).front().ExpectedValue);
        next = (next + 1) % hands.size();
    }
}
BENCHMARK(AdviseOneHand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quintaro::analysis
