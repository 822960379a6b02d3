/*
 * Turns the history's sums into the figures that are shown. LoadHistoryReport collects the totals
 * and the newest game's credit, then passes both to ReportFromTotals, which only does arithmetic
 * and reads no store itself. PerfectPlayRows gives the exact chances in the same row layout as the
 * report's observed shares, so the two can be set side by side row by row.
 */
#include "coach/history_report.h"

#include "engine/analysis/paytable_return.h"
#include "ports/hand_history.h"

#include <limits>
#include <utility>

namespace quintaro::coach {

int PayRowOf(const HandRecord &hand) {
    return hand.Category == 1 && hand.Win == 0 ? 0 : hand.Category;
}

HistoryReport ReportFromTotals(const HistoryTotals &totals, std::vector<double> currentGameCredit) {
    HistoryReport report;
    LifetimeFigures &f = report.Figures;
    f.Hands = totals.Hands;
    f.Staked = totals.Staked;
    f.Won = totals.Won;
    f.Correct = totals.Correct;
    f.TotalCost = totals.Cost;
    f.Best = totals.Best;
    // With nothing staked or no hands the ratios keep their 0 instead of dividing by zero; 950 won
    // on 1000 staked gives 0.95.
    if (f.Staked > 0)
        f.Return = static_cast<double>(f.Won) / static_cast<double>(f.Staked);
    if (f.Hands > 0)
        f.Accuracy = static_cast<double>(f.Correct) / static_cast<double>(f.Hands);
    // The welcome deals come from the high cards: beside the chances of a fair deal they
    // would show hands that fair play never sees so often.
    report.WelcomeDeals = totals.WelcomeDeals;
    if (const int64_t fair = f.Hands - totals.WelcomeDeals; fair > 0)
        for (std::size_t row = 0; row < report.Observed.size(); ++row)
            report.Observed[row] =
                static_cast<double>(totals.PayRows[row]) / static_cast<double>(fair);
    report.CurrentGameCredit = std::move(currentGameCredit);
    report.Unreadable = totals.Unreadable;
    return report;
}

bool LoadHistoryReport(HandHistory &history, HistoryReport &report) {
    HistoryTotals totals;
    // Each pass adds to the same totals, so they must live outside the loop.
    while (!totals.Complete)
        if (!history.AddTotals(totals, std::numeric_limits<int64_t>::max() / 2))
            return false;
    std::vector<double> credit;
    if (!history.ReadNewestGameCredit(credit))
        return false;
    // Reached only once both reads have succeeded: on a failure the caller's report keeps what it
    // held.
    report = ReportFromTotals(totals, std::move(credit));
    return true;
}

const RowShares &PerfectPlayRows() {
    // Filled by the first caller; others arriving meanwhile wait for it, and later calls only
    // return the reference.
    static const RowShares rows = [] {
        const auto analysis = analysis::AnalysePaytable(analysis::GamePaytable());
        RowShares shares{};
        for (std::size_t row = 0; row < shares.size(); ++row)
            shares[row] = analysis.Probability[row];
        return shares;
    }();
    return rows;
}

} // namespace quintaro::coach
