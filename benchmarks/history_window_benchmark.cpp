// The History window over histories of 10^4, 10^5 and 10^6 made-up hands written through the
// history's port, against the empty history: the time until the window is first drawn (made,
// shown and painted offscreen), the time until its figures and charts are complete, and the
// memory it takes, each printed beside the empty history's as a ratio.
//
// The histories are made once and kept in $TMPDIR/quintaro-history-bench for later runs.
#include "generated_hands.h"
#include "history/history_window.h"
#include "sqlite_hand_history.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace quintaro::shell {
namespace {

std::string Text(const char *key) {
    return key;
}

// The history of count hands, made when missing.
std::string HistoryOf(int64_t count) {
    const fs::path folder = fs::temp_directory_path() / "quintaro-history-bench";
    fs::create_directories(folder);
    const fs::path path = folder / (std::to_string(count) + ".sqlite3");
    const fs::path made = folder / (std::to_string(count) + ".made");
    if (!fs::exists(made)) {
        fs::remove(path);
        SqliteHandHistory history(path.string());
        if (!AppendGeneratedHands(history, count))
            return {};
        std::ofstream{made};
    }
    return path.string();
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Costs {
    double drawn = 0;    // seconds until the first paint
    double complete = 0; // seconds until the figures and charts are complete
    double megabytes = 0;
};

// One opening of the window, closed again after.
Costs Open(const std::string &path) {
    SqliteHandHistory history(path);
    const double before = ResidentMegabytes();
    QElapsedTimer clock;
    clock.start();
    Costs costs;
    {
        HistoryWindow window(history, Text);
        window.show();
        window.grab();
        costs.drawn = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        while (!window.FiguresShown())
            QApplication::processEvents();
        window.grab();
        costs.complete = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        costs.megabytes = ResidentMegabytes() - before;
    }
    return costs;
}

// The empty history's costs, the median of a few openings.
const Costs &Empty() {
    static const Costs empty = [] {
        const std::string path =
            (fs::temp_directory_path() / "quintaro-history-bench" / "empty.sqlite3").string();
        fs::create_directories(fs::path(path).parent_path());
        std::vector<Costs> runs;
        for (int i = 0; i < 9; ++i)
            runs.push_back(Open(path));
        const auto median = [&](double Costs::*field) {
            std::vector<double> values;
            for (const Costs &run : runs)
                values.push_back(run.*field);
            std::nth_element(values.begin(), values.begin() + 4, values.end());
            return values[4];
        };
        return Costs{median(&Costs::drawn), median(&Costs::complete), median(&Costs::megabytes)};
    }();
    return empty;
}

void HistoryWindowOpens(benchmark::State &state) {
    const std::string path =
        state.range(0) == 0
            ? (fs::temp_directory_path() / "quintaro-history-bench" / "empty.sqlite3").string()
            : HistoryOf(state.range(0));
    if (path.empty()) {
        state.SkipWithError("the history could not be made");
        return;
    }
    const Costs &empty = Empty();
    Costs sum;
    for (auto _ : state) {
        const Costs costs = Open(path);
        state.SetIterationTime(costs.drawn);
        sum.drawn += costs.drawn;
        sum.complete += costs.complete;
        sum.megabytes = std::max(sum.megabytes, costs.megabytes);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["drawn_x_empty"] = sum.drawn / n / empty.drawn;
    state.counters["complete_ms"] = sum.complete / n * 1000;
    state.counters["complete_x_empty"] = sum.complete / n / empty.complete;
    state.counters["rss_MB"] = sum.megabytes;
    state.counters["empty_rss_MB"] = empty.megabytes;
}
BENCHMARK(HistoryWindowOpens)
    ->Arg(0)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

} // namespace
} // namespace quintaro::shell

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
