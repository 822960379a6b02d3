#pragma once
// What the History window shows, worked out from the history's sums: the lifetime figures,
// the credit over the current game, and how often each final hand came beside its exact chance
// under perfect play.
#include "coach/hand_record.h"
#include "engine/analysis/rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quintaro {
class HandHistory;
struct HistoryTotals;
} // namespace quintaro

namespace quintaro::coach {

struct LifetimeFigures {
    int64_t Hands = 0;
    int64_t Staked = 0;
    int64_t Won = 0;     // chips collected
    double Return = 0;   // won / staked
    int64_t Correct = 0; // holds worth the best one
    double Accuracy = 0; // correct / hands
    double TotalCost = 0;
    std::optional<HandRecord> Best; // the highest final hand, the bigger win first
};

// Final hands by the paytable row they pay as: a pair below jacks counts as nothing.
using RowShares = std::array<double, 9>;
int PayRowOf(const HandRecord &hand);

struct HistoryReport {
    LifetimeFigures Figures;
    std::vector<double> CurrentGameCredit; // after each hand of the newest game, in order
    RowShares Observed{};                  // share of the fair deals ending in each row
    int64_t WelcomeDeals = 0;              // hands left out of Observed: not a fair deal
    std::size_t Unreadable = 0;            // stored rows that hold no hand the game writes
};

HistoryReport ReportFromTotals(const HistoryTotals &totals, std::vector<double> currentGameCredit);
// Sums the whole history at once, leaving out and counting the rows that hold no hand; false
// when the history cannot be read.
bool LoadHistoryReport(HandHistory &history, HistoryReport &report);
// The chance of each final row of the game's paytable under perfect play; worked out over all
// deals the first time it is asked for, which takes a moment.
const RowShares &PerfectPlayRows();

} // namespace quintaro::coach
