// The History window over histories of 10^4, 10^5 and 10^6 made-up hands written through the
// history's port, against the empty history (which shows no charts) and a history of 100 hands
// (the same widgets as a long one): the time until the window is first drawn (made, shown and
// painted offscreen), the time until its figures and charts are complete, and the memory it
// takes, as ratios. The sums are kept in the file after the first opening; the first one,
// which sums every hand, is timed on its own.
//
// The histories are made once and kept in $TMPDIR/quintaro-history-bench for later runs.
#include "generated_hands.h"
#include "history/history_window.h"
#include "sqlite_hand_history.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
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

// The history of count hands (0: empty), made when missing.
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

// The history of count hands, without its kept sums.
std::string WithoutKeptSums(int64_t count) {
    const std::string path = HistoryOf(count);
    sqlite3 *db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "DELETE FROM hand_totals", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

// The costs of a history's opening once its sums are kept, the median of a few.
const Costs &Reference(int64_t count) {
    static std::map<int64_t, Costs> references;
    if (const auto found = references.find(count); found != references.end())
        return found->second;
    const std::string path = HistoryOf(count);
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
    return references[count] =
               Costs{median(&Costs::drawn), median(&Costs::complete), median(&Costs::megabytes)};
}

void HistoryWindowOpens(benchmark::State &state) {
    const int64_t count = state.range(0);
    if (HistoryOf(count).empty()) {
        state.SkipWithError("the history could not be made");
        return;
    }
    const Costs &empty = Reference(0);
    const Costs &small = Reference(100);
    const Costs first = Open(WithoutKeptSums(count));
    const std::string path = HistoryOf(count);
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
    state.counters["drawn_x_100"] = sum.drawn / n / small.drawn;
    state.counters["complete_ms"] = sum.complete / n * 1000;
    state.counters["complete_x_100"] = sum.complete / n / small.complete;
    state.counters["first_sum_ms"] = first.complete * 1000;
    state.counters["rss_MB"] = std::max(sum.megabytes, first.megabytes);
}
BENCHMARK(HistoryWindowOpens)
    ->Arg(0)
    ->Arg(100)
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
