#include "coach/history_report.h"

#include "engine/analysis/paytable_return.h"
#include "ports/hand_history.h"

#include <utility>

namespace quintaro::coach {

int PayRowOf(const HandRecord &hand) {
    return hand.Category == 1 && hand.Win == 0 ? 0 : hand.Category;
}

HistoryReport BuildHistoryReport(std::vector<HandRecord> newestFirst) {
    HistoryReport report;
    report.Hands = std::move(newestFirst);
    LifetimeFigures &f = report.Figures;
    std::array<int64_t, 9> rows{};
    const HandRecord *best = nullptr;
    for (const HandRecord &hand : report.Hands) {
        ++f.Hands;
        f.Staked += hand.Staked;
        f.Won += hand.Payout;
        f.Correct += hand.Mistake() ? 0 : 1;
        f.TotalCost += hand.Cost;
        ++rows[static_cast<std::size_t>(PayRowOf(hand))];
        // Newest first: an equal hand seen later in the loop is older and wins the tie.
        if (!best || hand.Category > best->Category ||
            (hand.Category == best->Category && hand.Win >= best->Win))
            best = &hand;
    }
    if (best)
        f.Best = *best;
    if (f.Staked > 0)
        f.Return = static_cast<double>(f.Won) / static_cast<double>(f.Staked);
    if (f.Hands > 0) {
        f.Accuracy = static_cast<double>(f.Correct) / static_cast<double>(f.Hands);
        for (std::size_t row = 0; row < rows.size(); ++row)
            report.Observed[row] = static_cast<double>(rows[row]) / static_cast<double>(f.Hands);
    }
    if (!report.Hands.empty()) {
        const int64_t game = report.Hands.front().GameNumber;
        for (auto it = report.Hands.rbegin(); it != report.Hands.rend(); ++it)
            if (it->GameNumber == game)
                report.CurrentGameCredit.push_back(it->CreditAfter);
    }
    return report;
}

bool LoadHistoryReport(HandHistory &history, HistoryReport &report) {
    StoredHands rows;
    if (!history.ReadNewest(0, rows))
        return false;
    report = BuildHistoryReport(std::move(rows.hands));
    report.Unreadable = rows.unreadable;
    return true;
}

const RowShares &PerfectPlayRows() {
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
