// The table read for assistive technology: the items built again after each change of the
// table while a reader listens (a hundred times a second in the attract mode), and while the
// keyboard's focus is on the table.
#include "presentation/accessible_table.h"
#include "table_fixture.h"
#include "ui/table_timers.h"

#include <benchmark/benchmark.h>

namespace quintaro::test {
namespace {

void AccessibleTableItems(benchmark::State &state) {
    Table table;
    table.Start();
    for (auto _ : state) {
        AttractTick(table.g());
        benchmark::DoNotOptimize(AccessibleTable(table.g(), table.g().main.Controls()));
    }
}
BENCHMARK(AccessibleTableItems)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quintaro::test
