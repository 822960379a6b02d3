#include "history/history_charts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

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
    view->setMinimumSize(300, 200);
    return view;
}

// Ticks on whole numbers, 1, 2 or 5 times a power of ten apart, about five of them over the
// axis, which starts and ends on a tick.
void WholeTicks(QValueAxis *axis, double low, double high) {
    const double raw = std::max(1.0, (high - low) / 5);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double times : {1.0, 2.0, 5.0, 10.0})
        if (power * times >= raw) {
            step = power * times;
            break;
        }
    const double first = std::floor(low / step) * step;
    const double last = std::max(first + step, std::ceil(high / step) * step);
    axis->setRange(first, last);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(first);
    axis->setTickInterval(step);
    axis->setLabelFormat("%d");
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
    WholeTicks(hands, 0, static_cast<double>(credit.size()));
    hands->setTitleText(QString::fromStdString(text("HisHa")));
    auto *chips = new QValueAxis;
    const auto [low, high] = credit.empty()
                                 ? std::pair{0.0, 1.0}
                                 : std::pair{*std::min_element(credit.begin(), credit.end()),
                                             *std::max_element(credit.begin(), credit.end())};
    WholeTicks(chips, std::min(0.0, low), high);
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
    // Lying bars, so that the names are read across at their full length.
    auto *series = new QHorizontalBarSeries;
    series->append(seen);
    if (perfect)
        series->append(best);
    else
        delete best;
    chart->addSeries(series);
    auto *names = new QBarCategoryAxis;
    names->append(rows);
    auto *share = new QLogValueAxis;
    share->setRange(kFloor, 100);
    share->setLabelFormat("%g%");
    // A label every second power of ten, the others as lines alone: the labels lie side by
    // side under the bars and must not run into each other.
    share->setBase(100);
    share->setMinorTickCount(1);
    chart->addAxis(names, Qt::AlignLeft);
    chart->addAxis(share, Qt::AlignBottom);
    series->attachAxis(names);
    series->attachAxis(share);
    chart->legend()->setAlignment(Qt::AlignTop);
    return View(chart);
}

} // namespace quintaro::shell
