// The coach's costs that the player could feel: writing one hand into a history of 100,000
// hands (p95 reported), reading what the History window shows from such a history, and the
// Heartbeat odds at the start of a showdown, exact and simulated.
#include "coach/double_up_odds.h"
#include "coach/history_report.h"
#include "sqlite_hand_history.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace quintaro {
namespace {

constexpr int kHistoryHands = 100'000;

coach::HandRecord SampleHand() {
    coach::HandRecord hand;
    hand.Bet = hand.Staked = 5;
    hand.Dealt = {111, 411, 310, 212, 113};
    hand.Held = 3;
    hand.BestHold = 3;
    hand.HeldValue = hand.BestValue = 1.5372;
    hand.Final = {111, 411, 102, 203, 304};
    hand.Category = 1;
    hand.Win = 5;
    hand.End = coach::HandEnd::kCollected;
    hand.Payout = 5;
    hand.CreditAfter = 1234;
    return hand;
}

// A scratch folder that goes with the run.
struct ScratchFolder {
    ScratchFolder()
        : path((fs::temp_directory_path() / ("quintaro-bench-" + std::to_string(getpid())))
                   .string()) {
        fs::remove_all(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    std::string path;
};

// A history file of 100,000 hands in 5,000 games, made once for the run.
const std::string &FullHistory() {
    static const ScratchFolder folder;
    static const std::string path = [] {
        const std::string file = folder.path + "/history.sqlite3";
        {
            SqliteHandHistory history(file); // makes the file with its schema
            coach::HandRecord first = SampleHand();
            first.StartsGame = true;
            history.Append(first);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, R"(BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO hands (game, bet, staked, dealt, held, best_hold, held_ev, best_ev, cost,
              final, category, win, double_game, double_steps, outcome, payout, credit_after)
            SELECT 1 + i / 20, 5, 5, '111 411 310 212 113', i % 32, 3, 1.2, 1.5,
              CASE WHEN i % 5 = 0 THEN 1.5 ELSE 0 END, '111 411 102 203 304', i % 9,
              CASE WHEN i % 9 > 0 THEN 5 ELSE 0 END, i % 4, i % 3, 'collected', 5, 1000 + i % 977
            FROM n;
            COMMIT;)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return file;
    }();
    return path;
}

void WriteOneHand(benchmark::State &state) {
    SqliteHandHistory history(FullHistory());
    const coach::HandRecord hand = SampleHand();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Each hand is committed alone, before the table takes the next press.
        const HistoryWrite written = history.Append(hand);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (written != HistoryWrite::kWritten)
            state.SkipWithError("the hand was not written");
        state.SetIterationTime(took.count());
        times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["p95_ms"] = times[times.size() * 95 / 100] * 1000;
}
BENCHMARK(WriteOneHand)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void OpenHistoryWindowData(benchmark::State &state) {
    const std::string &file = FullHistory();
    for (auto _ : state) {
        SqliteHandHistory history(file);
        coach::HistoryReport report;
        if (!coach::LoadHistoryReport(history, report) || report.Figures.Hands < kHistoryHands)
            state.SkipWithError("the history was not read");
        benchmark::DoNotOptimize(report.Figures.Accuracy);
    }
}
BENCHMARK(OpenHistoryWindowData)->Unit(benchmark::kMillisecond)->UseRealTime();

// The showdown's first step after a hand without high cards: four hidden cards on each side
// out of the fourteen tens to kings left, the most there can be.
coach::ShowdownView FirstStep() {
    coach::ShowdownView view;
    view.PlayerShown = {110};
    view.ComputerShown = {213};
    for (int code : {102, 203, 304, 405, 106})
        view.SeenBefore |= coach::CardBit(code);
    return view;
}

void HeartbeatOddsExact(benchmark::State &state) {
    const coach::ShowdownView view = FirstStep();
    for (auto _ : state) {
        const coach::ShowdownOdds odds = coach::HeartbeatOdds(view);
        if (!odds.Exact)
            state.SkipWithError("counted by simulation");
        benchmark::DoNotOptimize(odds.PlayerWins);
    }
}
BENCHMARK(HeartbeatOddsExact)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeartbeatOddsSimulated(benchmark::State &state) {
    const coach::ShowdownView view = FirstStep();
    for (auto _ : state)
        benchmark::DoNotOptimize(coach::HeartbeatOdds(view, 0).PlayerWins);
}
BENCHMARK(HeartbeatOddsSimulated)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quintaro
