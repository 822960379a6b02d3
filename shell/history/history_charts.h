#pragma once
// The History window's two charts: the credit over the hands of the current game, and each
// final hand's share of the hands beside its chance under perfect play.
#include "coach/history_report.h"
#include "history/hand_table_model.h"

#include <QChartView>

namespace quintaro::shell {

QChartView *MakeCreditChart(const TextOf &text, const std::vector<double> &credit);
// perfect: the chances under perfect play, or nothing while they are still being worked out.
QChartView *MakeHandsChart(const TextOf &text, const coach::RowShares &observed,
                           const coach::RowShares *perfect);

} // namespace quintaro::shell
