// What valuing a double-up decision costs. Heartbeat: one decision from a fresh start at the
// steps of a showdown, the first (one card of each side up) to the last, with the pots and
// credits of a new game and of a player with a thousand chips; "positions" counts what the
// search worked out, and a search that would pass its limit reports solved 0. The guessing
// games: the best play from the first card after a hand and from later in a run.
#include "coach/guess_values.h"
#include "coach/heartbeat_solver.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <vector>

namespace quintaro::coach {
namespace {

// Cards face up at each step of one showdown: the player's, then the computer's.
const std::vector<std::vector<int16_t>> kPlayerUp = {
    {113}, {113, 211}, {113, 211, 310}, {113, 211, 310, 412}, {113, 211, 310, 412, 111}};
const std::vector<std::vector<int16_t>> kComputerUp = {
    {212}, {212, 110}, {212, 110, 313}, {212, 110, 313, 411}, {212, 110, 313, 411, 210}};

void HeartbeatDecision(benchmark::State &state) {
    const auto up = static_cast<std::size_t>(state.range(0)); // cards up on each side, 1 to 4
    HeartbeatPosition position;
    position.cards.PlayerShown = kPlayerUp[up - 1];
    position.cards.ComputerShown = kComputerUp[up - 1];
    position.pot = position.stake = state.range(1);
    position.credit = state.range(2);
    HeartbeatValues values;
    for (auto _ : state) {
        values = SolveHeartbeat(position);
        benchmark::DoNotOptimize(values);
    }
    state.counters["positions"] = static_cast<double>(values.positions);
    state.counters["solved"] = values.solved ? 1 : 0;
}
BENCHMARK(HeartbeatDecision)
    ->ArgsProduct({{1, 2, 3, 4}, {2, 10}, {48}})
    ->ArgsProduct({{1, 2, 3, 4}, {40}, {1000}})
    ->Unit(benchmark::kMillisecond);

// The cards out after a hand that drew five, and then the cards of a run so far.
CardSet CardsOut(int drawn) {
    static const int kOrder[] = {101, 214, 305, 409, 112, 203, 311, 402, 108, 210,
                                 313, 406, 104, 207, 309, 411, 102, 205, 312, 403};
    CardSet out = 0;
    for (int i = 0; i < 10 + drawn; ++i)
        out |= CardBit(kOrder[i]);
    return out;
}

void UpAndDownBestPlay(benchmark::State &state) {
    const auto drawn = static_cast<int>(state.range(0));
    const CardSet out = CardsOut(drawn);
    GuessValues values;
    for (auto _ : state) {
        values = UpDownValues(403, out, 51 - std::popcount(out));
        benchmark::DoNotOptimize(values);
    }
    state.counters["exact"] = values.bestExact ? 1 : 0;
    state.counters["guesses"] = values.bestGuesses;
}
BENCHMARK(UpAndDownBestPlay)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void RedAndBlackBestPlay(benchmark::State &state) {
    const CardSet out = CardsOut(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RedBlackValues(out, 51 - std::popcount(out)));
}
BENCHMARK(RedAndBlackBestPlay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quintaro::coach
