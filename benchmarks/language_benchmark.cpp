// Reading the praise texts of a language pack: a pack with a great many msgNN lines must not
// slow the start-up down by more than its reading.
#include "language/language_pack.h"

#include <benchmark/benchmark.h>

#include <string>

namespace quintaro {
namespace {

void PraiseTextsOfALargePack(benchmark::State &state) {
    std::string pack;
    for (int64_t n = 0; n < state.range(0); ++n)
        pack += "msg" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ";praise\r\n";
    LanguageTable table;
    table.Replace(ParseLanguagePack(pack));
    for (auto _ : state)
        benchmark::DoNotOptimize(table.PraiseTexts());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PraiseTextsOfALargePack)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace quintaro
