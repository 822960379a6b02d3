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

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Each iteration opens the empty history, the history of 100 hands and the one measured, one
// after the other, so that the ratios hold on a machine whose load changes.
void HistoryWindowOpens(benchmark::State &state) {
    const int64_t count = state.range(0);
    const std::string path = HistoryOf(count);
    const std::string empty = HistoryOf(0);
    const std::string small = HistoryOf(100);
    if (path.empty() || empty.empty() || small.empty()) {
        state.SkipWithError("a history could not be made");
        return;
    }
    const Costs first = Open(WithoutKeptSums(count));
    std::vector<double> drawnToEmpty, drawnToSmall, completeToSmall, complete;
    double megabytes = first.megabytes;
    for (auto _ : state) {
        const Costs e = Open(empty);
        const Costs s = Open(small);
        const Costs costs = Open(path);
        state.SetIterationTime(costs.drawn);
        drawnToEmpty.push_back(costs.drawn / e.drawn);
        drawnToSmall.push_back(costs.drawn / s.drawn);
        completeToSmall.push_back(costs.complete / s.complete);
        complete.push_back(costs.complete);
        megabytes = std::max(megabytes, costs.megabytes);
    }
    state.counters["drawn_x_empty"] = Median(drawnToEmpty);
    state.counters["drawn_x_100"] = Median(drawnToSmall);
    state.counters["complete_ms"] = Median(complete) * 1000;
    state.counters["complete_x_100"] = Median(completeToSmall);
    state.counters["first_sum_ms"] = first.complete * 1000;
    state.counters["rss_MB"] = megabytes;
}
BENCHMARK(HistoryWindowOpens)
    ->Arg(0)
    ->Arg(100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);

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
