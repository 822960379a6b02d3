#include "history/history_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>

namespace quintaro::shell {
namespace {

QChart *NewChart(const TextOf &text, const char *titleKey) {
    auto *chart = new QChart;
    chart->setTitle(QString::fromStdString(text(titleKey)));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QChartView *View(QChart *chart) {
    auto *view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 240);
    return view;
}

} // namespace

QChartView *MakeCreditChart(const TextOf &text, const std::vector<double> &credit) {
    QChart *chart = NewChart(text, "HisCr");
    auto *series = new QLineSeries;
    for (std::size_t i = 0; i < credit.size(); ++i)
        series->append(static_cast<double>(i + 1), credit[i]);
    chart->addSeries(series);
    chart->legend()->hide();
    auto *hands = new QValueAxis;
    hands->setLabelFormat("%d");
    hands->setRange(1, std::max<double>(2, static_cast<double>(credit.size())));
    hands->setTitleText(QString::fromStdString(text("HisHa")));
    auto *chips = new QValueAxis;
    const auto [low, high] = credit.empty()
                                 ? std::pair{0.0, 1.0}
                                 : std::pair{*std::min_element(credit.begin(), credit.end()),
                                             *std::max_element(credit.begin(), credit.end())};
    chips->setRange(std::min(0.0, low), std::max(high * 1.05, low + 1));
    chips->setLabelFormat("%.0f");
    chart->addAxis(hands, Qt::AlignBottom);
    chart->addAxis(chips, Qt::AlignLeft);
    series->attachAxis(hands);
    series->attachAxis(chips);
    return View(chart);
}

QChartView *MakeHandsChart(const TextOf &text, const coach::RowShares &observed,
                           const coach::RowShares *perfect) {
    QChart *chart = NewChart(text, "HisFr");
    auto *seen = new QBarSet(QString::fromStdString(text("HisSe")));
    auto *best = new QBarSet(QString::fromStdString(text("HisPe")));
    QStringList rows;
    // Shares in per cent on a logarithmic axis: the rare hands are a thousand times rarer.
    constexpr double kFloor = 0.001;
    for (std::size_t row = 0; row < observed.size(); ++row) {
        rows << CategoryName(text, static_cast<int>(row));
        *seen << std::max(kFloor, observed[row] * 100);
        *best << std::max(kFloor, perfect ? (*perfect)[row] * 100 : 0);
    }
    auto *series = new QBarSeries;
    series->append(seen);
    if (perfect)
        series->append(best);
    else
        delete best;
    chart->addSeries(series);
    auto *names = new QBarCategoryAxis;
    names->append(rows);
    names->setLabelsAngle(-45);
    auto *share = new QLogValueAxis;
    share->setRange(kFloor, 100);
    share->setLabelFormat("%g %");
    chart->addAxis(names, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    series->attachAxis(names);
    series->attachAxis(share);
    chart->legend()->setAlignment(Qt::AlignTop);
    return View(chart);
}

} // namespace quintaro::shell
