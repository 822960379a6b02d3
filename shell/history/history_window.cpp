#include "history/history_window.h"

#include "coach/history_csv.h"
#include "history/history_charts.h"
#include "ports/hand_history.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>

namespace quintaro::shell {
namespace {

constexpr int kAllHands = 0;
constexpr int kMistakesOnly = 1;
constexpr int kFirstCategory = 2;

QString Percent(double share) {
    return QString::number(share * 100, 'f', 1) + " %";
}

} // namespace

HistoryWindow::HistoryWindow(HandHistory &history, TextOf text, QWidget *parent)
    : QWidget(parent, Qt::Window), history_(history), text_(std::move(text)),
      model_(new HandTableModel(text_, this)), figures_(new QLabel), filter_(new QComboBox),
      table_(new QTableView), charts_(new QVBoxLayout) {
    setWindowTitle(QString::fromStdString(text_("Histo")));
    figures_->setWordWrap(true);
    filter_->addItem(QString::fromStdString(text_("HisAl")));
    filter_->addItem(QString::fromStdString(text_("HisMi")));
    for (int category = 0; category <= 8; ++category)
        filter_->addItem(CategoryName(text_, category));
    connect(filter_, &QComboBox::currentIndexChanged, this,
            [this](int entry) { ChooseFilter(entry); });
    auto *save = new QPushButton(QString::fromStdString(text_("HisSa")));
    connect(save, &QPushButton::clicked, this, [this] { AskSaveCsv(); });

    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *tools = new QHBoxLayout;
    tools->addWidget(filter_);
    tools->addStretch();
    tools->addWidget(save);
    auto *left = new QVBoxLayout;
    left->addWidget(figures_);
    left->addLayout(tools);
    left->addWidget(table_);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(charts_, 2);
    resize(1180, 640);

    // The chances under perfect play take a moment the first time: the charts show without
    // them and take them when they come.
    connect(&perfect_, &QFutureWatcher<coach::RowShares>::finished, this, [this] {
        perfectShown_ = true;
        ShowCharts();
    });
    perfect_.setFuture(QtConcurrent::run([] { return coach::PerfectPlayRows(); }));
    Reload();
}

HistoryWindow::~HistoryWindow() {
    perfect_.waitForFinished();
    // The table's rows point into the report, which goes before the child widgets do.
    model_->Show({}, {});
}

bool HistoryWindow::Reload() {
    const bool read = coach::LoadHistoryReport(history_, report_);
    if (!read)
        report_ = {};
    ChooseFilter(filter_->currentIndex());
    ShowFigures();
    if (!read)
        figures_->setText(QString::fromStdString(text_("HisOf") + "\n" + history_.Detail()));
    ShowCharts();
    return read;
}

void HistoryWindow::ChooseFilter(int entry) {
    if (filter_->currentIndex() != entry) {
        filter_->setCurrentIndex(entry); // comes back here through the signal
        return;
    }
    coach::HandFilter filter;
    filter.MistakesOnly = entry == kMistakesOnly;
    if (entry >= kFirstCategory)
        filter.Category = entry - kFirstCategory;
    model_->Show(report_.Hands, filter);
}

void HistoryWindow::ShowFigures() {
    const coach::LifetimeFigures &f = report_.Figures;
    QString best = "-";
    if (f.Best)
        best = CategoryName(text_, coach::PayRowOf(*f.Best) == 0 ? 0 : f.Best->Category) + " (" +
               CardsText(f.Best->Final) + ")";
    const auto t = [this](const char *key) { return QString::fromStdString(text_(key)); };
    figures_->setText(
        t("HisHa") + ": " + QString::number(f.Hands) + "    " + t("HisRe") + ": " +
        Percent(f.Return) + "    " + t("HisAc") + ": " + Percent(f.Accuracy) + "    " + t("HisCo") +
        ": " + QString::number(f.TotalCost, 'f', 2) + "    " + t("HisBe") + ": " + best +
        (report_.Unreadable > 0 ? "\n" + t("HisBd") + ": " + QString::number(report_.Unreadable)
                                : QString()));
}

void HistoryWindow::ShowCharts() {
    for (QChartView *chart : {creditChart_, handsChart_}) {
        if (chart) {
            charts_->removeWidget(chart);
            delete chart;
        }
    }
    creditChart_ = MakeCreditChart(text_, report_.CurrentGameCredit);
    const coach::RowShares *perfect = perfectShown_ ? &coach::PerfectPlayRows() : nullptr;
    handsChart_ = MakeHandsChart(text_, report_.Observed, perfect);
    charts_->addWidget(creditChart_);
    charts_->addWidget(handsChart_);
    creditChart_->setVisible(isVisible());
    handsChart_->setVisible(isVisible());
}

void HistoryWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    creditChart_->show();
    handsChart_->show();
}

bool HistoryWindow::SaveCsv(const QString &path) const {
    std::vector<coach::HandRecord> oldestFirst(report_.Hands.rbegin(), report_.Hands.rend());
    const std::string csv = coach::HistoryCsv(oldestFirst);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(csv.data(), static_cast<qint64>(csv.size())) ==
               static_cast<qint64>(csv.size()) &&
           file.flush();
}

void HistoryWindow::AskSaveCsv() {
    const QString path = QFileDialog::getSaveFileName(this, QString::fromStdString(text_("HisSa")),
                                                      "quintaro-history.csv", "CSV (*.csv)");
    if (!path.isEmpty() && !SaveCsv(path))
        QMessageBox::warning(this, windowTitle(),
                             QString::fromStdString(text_("HisSf")) + "\n" + path);
}

} // namespace quintaro::shell
