// The whole-paytable analysis as quintaro-cli analyze runs it (table of subsets, then every
// deal class on all cores), one advice (the 32 holds of a dealt hand), and the coach's verdict
// on the hold of each finished hand.
#include "coach/hold_verdict.h"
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
// The CPU time is that of the whole process, all threads.
BENCHMARK_CAPTURE(AnalyseWholePaytable, standard_9_6, StandardPaytable())
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(AnalyseWholePaytable, quintaro, GamePaytable())
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The one-off cost of the first verdict of a run: the table of the game's rules.
void BuildSubsetOutcomeTable(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SubsetOutcomeTable(RuleSet::kQuintaro).Rules());
}
BENCHMARK(BuildSubsetOutcomeTable)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Random deals, so that the time is that of an ordinary hand, not of one lucky pattern.
std::vector<std::array<int, kHandSize>> RandomHands() {
    std::mt19937 random(1);
    std::vector<std::array<int, kHandSize>> hands(64);
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (auto &hand : hands) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), kHandSize, hand.begin());
    }
    return hands;
}

void AdviseOneHand(benchmark::State &state) {
    const auto hands = RandomHands();
    const Paytable paytable = GamePaytable();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RankHolds(paytable, hands[next]).front().ExpectedValue);
        next = (next + 1) % hands.size();
    }
}
BENCHMARK(AdviseOneHand)->Unit(benchmark::kMicrosecond);

// What every finished hand costs the coach, with the hold the player kept.
void JudgeOneHand(benchmark::State &state) {
    std::vector<std::array<int16_t, kHandSize>> hands;
    for (const auto &indexes : RandomHands()) {
        std::array<int16_t, kHandSize> codes{};
        std::transform(indexes.begin(), indexes.end(), codes.begin(), IndexToCode);
        hands.push_back(codes);
    }
    const Paytable paytable = GamePaytable();
    std::size_t next = 0;
    for (auto _ : state) {
        const unsigned held = static_cast<unsigned>(next % kHoldCount);
        benchmark::DoNotOptimize(coach::JudgeHold(paytable, hands[next], held).HeldValue);
        next = (next + 1) % hands.size();
    }
}
BENCHMARK(JudgeOneHand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quintaro::analysis
