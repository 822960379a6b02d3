#include "history/history_window.h"

#include "history/hand_cell_delegate.h"

#include "history/history_charts.h"
#include "ports/hand_history.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>

namespace quintaro::shell {
namespace {

// The filter's entries: all hands, the mistakes only, then each final category.
constexpr int kMistakesOnly = 1;
constexpr int kFirstCategory = 2;
// Hands summed in one turn of the event loop, a few milliseconds' work: the window stays
// responsive while a long history is summed the first time.
constexpr int64_t kSumSpan = 5'000;
// The charts' width beside the table; a window too narrow for both shows them on a page of
// their own, so that the table keeps its columns and the charts their words.
constexpr int kChartsWidth = 320;

} // namespace

HistoryWindow::HistoryWindow(HandHistory &history, TextOf text, QWidget *parent)
    : QDialog(parent), history_(history), text_(std::move(text)),
      model_(new HandTableModel(history_, text_, this)), figures_(new QLabel),
      save_(new QPushButton(QString::fromStdString(text_("HisSa")))), filter_(new QComboBox),
      table_(new QTableView), charts_(new QVBoxLayout), layout_(new QHBoxLayout(this)),
      pages_(new QTabWidget), handsPane_(new QWidget), chartsPane_(new QWidget),
      empty_(new QLabel(QString::fromStdString(text_("HisNh")))) {
    setWindowTitle(QString::fromStdString(text_("Histo")));
    figures_->setWordWrap(true);
    filter_->addItem(QString::fromStdString(text_("HisAl")));
    filter_->addItem(QString::fromStdString(text_("HisMi")));
    for (int category = 0; category <= 8; ++category)
        filter_->addItem(CategoryName(text_, category));
    connect(filter_, &QComboBox::currentIndexChanged, this,
            [this](int entry) { ChooseFilter(entry); });
    connect(save_, &QPushButton::clicked, this, [this] { AskSaveCsv(); });
    csvSteps_.setInterval(0);
    connect(&csvSteps_, &QTimer::timeout, this, [this] { SaveSomeMore(); });

    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the window's other controls; the arrows move through the hands.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setShowGrid(false); // the cells draw it
    table_->setItemDelegate(new HandCellDelegate(table_));
    // Sized from the font, not from the rows: the rows come a page at a time.
    const QFontMetrics font(table_->font());
    for (int column = 0; column < model_->columnCount(); ++column)
        table_->horizontalHeader()->resizeSection(column,
                                                  HandTableModel::ColumnWidth(text_, font, column));
    table_->verticalHeader()->setDefaultSectionSize(font.height() + 6);

    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    QFont large = empty_->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    empty_->setFont(large);

    auto *tools = new QHBoxLayout;
    tools->addWidget(filter_);
    tools->addStretch();
    tools->addWidget(save_);
    auto *left = new QVBoxLayout(handsPane_);
    left->setContentsMargins({});
    left->addWidget(figures_);
    left->addLayout(tools);
    left->addWidget(table_);
    left->addWidget(empty_);
    chartsPane_->setLayout(charts_);
    charts_->setContentsMargins({});
    pages_->setDocumentMode(true);
    pages_->hide();
    layout_->addWidget(pages_);
    layout_->addWidget(handsPane_, 1);
    layout_->addWidget(chartsPane_);
    chartsPane_->setMinimumWidth(kChartsWidth);
    PlaceOnScreen();
    Arrange();

    // The chances under perfect play take a moment the first time: the charts show without
    // them and take them when they come.
    connect(&perfect_, &QFutureWatcher<coach::RowShares>::finished, this, [this] {
        perfectShown_ = true;
        ShowCharts();
    });
    perfect_.setFuture(QtConcurrent::run([] { return coach::PerfectPlayRows(); }));
    summing_.setInterval(0);
    connect(&summing_, &QTimer::timeout, this, [this] { SumSomeMore(); });
    Reload();
}

HistoryWindow::~HistoryWindow() {
    // A task started by QtConcurrent::run cannot be cancelled, so the window waits for it rather
    // than leave it running behind.
    perfect_.waitForFinished();
}

void HistoryWindow::PlaceOnScreen() {
    const QRect area = screen()->availableGeometry();
    // Room for the frame the window manager adds, until it is known.
    constexpr int kFrame = 40;
    // Wide enough for the table's columns with the charts beside them, where the screen is.
    const int wide = ColumnsWidth() + kChartsWidth + 2 * kFrame;
    resize(QSize(std::max(1180, wide), 640).boundedTo(area.size() - QSize(kFrame, kFrame)));
    move(area.center() - QPoint(width() / 2, height() / 2));
}

bool HistoryWindow::Reload() {
    // A sum under way is dropped with its partial totals; otherwise the next ticks would go on
    // from them and mix the old reading with the new.
    summing_.stop();
    totals_ = {};
    report_ = {};
    readable_ = history_.ReadNewestGameCredit(credit_);
    ChooseFilter(filter_->currentIndex());
    if (!readable_) {
        credit_.clear();
        figures_->setText(QString::fromStdString(text_("HisOf") + "\n" + history_.Detail()));
    } else {
        // The sums and the charts come after the window's first frame.
        figures_->setText(QString::fromStdString(text_("HisWa")));
        summing_.start();
    }
    // With totals_ just emptied, this takes the old charts away and settles whether the notice of
    // an empty history shows; SumSomeMore brings the new charts.
    ShowCharts();
    return readable_;
}

void HistoryWindow::SumSomeMore() {
    // After a failure the part already summed is thrown away, so no figures are made from half a
    // history.
    if (!history_.AddTotals(totals_, kSumSpan)) {
        summing_.stop();
        totals_ = {};
        readable_ = false;
        figures_->setText(QString::fromStdString(text_("HisOf") + "\n" + history_.Detail()));
        return;
    }
    if (!totals_.Complete)
        return;
    summing_.stop();
    report_ = coach::ReportFromTotals(totals_, credit_);
    ShowFigures();
    ShowCharts();
}

void HistoryWindow::ChooseFilter(int entry) {
    if (filter_->currentIndex() != entry) {
        filter_->setCurrentIndex(entry); // comes back here through the signal
        return;
    }
    HandQuery query;
    query.MistakesOnly = entry == kMistakesOnly;
    if (entry >= kFirstCategory)
        query.Category = entry - kFirstCategory;
    model_->Show(query);
}
void HistoryWindow::ShowFigures() {
    const coach::LifetimeFigures &f = report_.Figures;
    QString best = "-";
    if (f.Best)
        best = CategoryName(text_, coach::PayRowOf(*f.Best) == 0 ? 0 : f.Best->Category) + " (" +
               CardsText(f.Best->Final) + ")";
    const auto t = [this](const char *key) { return QString::fromStdString(text_(key)); };
    const auto Percent = [this](double share) { return DecimalText(text_, share * 100, 1) + " %"; };
    figures_->setText(
        t("HisHa") + ": " + QString::number(f.Hands) + "    " + t("HisRe") + ": " +
        Percent(f.Return) + "    " + t("HisAc") + ": " + Percent(f.Accuracy) + "    " + t("HisCo") +
        ": " + DecimalText(text_, f.TotalCost, 2) + "    " + t("HisBe") + ": " + best +
        (report_.WelcomeDeals > 0 ? "\n" + t("HisWd") + ": " + QString::number(report_.WelcomeDeals)
                                  : QString()) +
        (report_.Unreadable > 0 ? "\n" + t("HisBd") + ": " + QString::number(report_.Unreadable)
                                : QString()));
}

void HistoryWindow::ShowCharts() {
    // Both charts are made anew on each call, so a pointer from CreditChart or HandsChart holds
    // only until the next one. Nulling them keeps showEvent away from deleted widgets.
    for (QChartView **chart : {&creditChart_, &handsChart_}) {
        if (*chart) {
            charts_->removeWidget(*chart);
            delete *chart;
            *chart = nullptr;
        }
    }
    // Without a readable hand the charts would have nothing to draw but their axes.
    empty_->setVisible(readable_ && credit_.empty());
    // The perfect-play task may finish before the sums do; its call then ends here instead of
    // charting an empty report, and SumSomeMore calls again later.
    if (!readable_ || credit_.empty() || !totals_.Complete)
        return;
    creditChart_ = MakeCreditChart(text_, credit_);
    // Asked for only after the worker has finished, since a first calculation here would hold up
    // the window.
    const coach::RowShares *perfect = perfectShown_ ? &coach::PerfectPlayRows() : nullptr;
    handsChart_ = MakeHandsChart(text_, report_.Observed, perfect);
    for (QChartView *chart : {creditChart_, handsChart_}) {
        charts_->addWidget(chart);
        // Setting a chart hidden explicitly keeps it hidden when its window is shown, which is why
        // showEvent shows the charts itself.
        chart->setVisible(isVisible());
    }
}

void HistoryWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    for (QChartView *chart : {creditChart_, handsChart_})
        if (chart)
            chart->show();
    // Now that the frame is known, the whole window lies on the screen's free area.
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const auto shift = [](int least, int most, int from, int to) {
        return std::max(least - from, std::min(0, most - to));
    };
    move(pos() + QPoint(shift(area.left(), area.right(), frame.left(), frame.right()),
                        shift(area.top(), area.bottom(), frame.top(), frame.bottom())));
}

int HistoryWindow::ColumnsWidth() const {
    const QHeaderView *header = table_->horizontalHeader();
    int width = 0;
    for (int column = 0; column < header->count(); ++column)
        width += header->sectionSize(column);
    return width + 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
}

void HistoryWindow::Arrange() {
    const QMargins margins = layout_->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const bool onPages = room < ColumnsWidth() + layout_->spacing() + kChartsWidth;
    if (onPages == pages_->isVisible())
        return;
    if (onPages) {
        layout_->removeWidget(handsPane_);
        layout_->removeWidget(chartsPane_);
        pages_->addTab(handsPane_, QString::fromStdString(text_("HisHa")));
        pages_->addTab(chartsPane_, QString::fromStdString(text_("HisCh")));
        chartsPane_->setMinimumWidth(0);
        pages_->show();
    } else {
        pages_->clear(); // the panes are kept
        layout_->addWidget(handsPane_, 1);
        layout_->addWidget(chartsPane_);
        chartsPane_->setMinimumWidth(kChartsWidth);
        handsPane_->show();
        chartsPane_->show();
        pages_->hide();
    }
}

void HistoryWindow::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    Arrange();
}

void HistoryWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool HistoryWindow::SaveCsv(const QString &path) {
    if (csvSave_)
        return false;
    auto save = std::make_unique<HistoryCsvSave>(history_, path);
    // csvSave_ is set only after Begin succeeds, so a failure leaves SavingCsv false and the
    // button enabled.
    if (!save->Begin())
        return false;
    csvSave_ = std::move(save);
    save_->setEnabled(false);
    setCursor(Qt::BusyCursor);
    csvSteps_.start();
    return true;
}

void HistoryWindow::SaveSomeMore() {
    const HistoryCsvSave::Step step = csvSave_->WriteNextPage();
    if (step == HistoryCsvSave::Step::kMore)
        return;
    // The path is copied before reset destroys the save that holds it. The timer stops and the
    // state is restored before the warning, because the message box runs an event loop of its own,
    // where another tick would find csvSave_ null.
    const QString path = csvSave_->Path();
    csvSteps_.stop();
    csvSave_.reset();
    save_->setEnabled(true);
    unsetCursor();
    if (step == HistoryCsvSave::Step::kFailed)
        TellSaveFailed(path);
}

void HistoryWindow::TellSaveFailed(const QString &path) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(text_("HisSf")) + "\n" + path);
}

void HistoryWindow::AskSaveCsv() {
    const QString path = QFileDialog::getSaveFileName(this, QString::fromStdString(text_("HisSa")),
                                                      "quintaro-history.csv", "CSV (*.csv)");
    // An empty path means that the dialog was cancelled. Failures after the start are told by
    // SaveSomeMore.
    if (!path.isEmpty() && !SaveCsv(path))
        TellSaveFailed(path);
}

} // namespace quintaro::shell
