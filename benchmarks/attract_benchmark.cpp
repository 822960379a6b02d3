// One tick of the attract mode, the work the table does a hundred times a second while it
// waits for a player: new random piles and paytable colours.
#include "table_fixture.h"
#include "ui/table_timers.h"

#include <benchmark/benchmark.h>

namespace quintaro::test {
namespace {

void AttractModeTick(benchmark::State &state) {
    Table table;
    table.Start();
    for (auto _ : state)
        AttractTick(table.g());
    benchmark::DoNotOptimize(table.g().attract.credit);
}
BENCHMARK(AttractModeTick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quintaro::test
