#pragma once
// The History window: the stored hands newest first in a table, filtered by final hand or by
// mistakes; the lifetime figures; the two charts; and the CSV that quintaro-cli exports. The
// table reads its rows a page at a time and the figures are summed by the history a part at a
// time, so a long history opens as fast as a short one and is never held in memory.
#include "coach/history_report.h"
#include "history/hand_table_model.h"
#include "history/history_csv_save.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>
#include <memory>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QHBoxLayout;
class QTabWidget;

namespace quintaro {
class HandHistory;
}

namespace quintaro::shell {

// A dialog beside the table (read as one by a screen reader, with nothing to minimise).
class HistoryWindow : public QDialog {
  public:
    HistoryWindow(HandHistory &history, TextOf text, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Reads the history again; false (and says so in the window) when it cannot be read.
    bool Reload();
    // Starts saving every hand, oldest first, as RFC 4180 CSV, a page per turn of the event
    // loop; false when the file cannot be made or a save is under way. A save that fails later
    // leaves no file and says so.
    bool SaveCsv(const QString &path);
    // Whether a save is under way; the Save button waits meanwhile.
    bool SavingCsv() const { return csvSave_ != nullptr; }
    // The filter's entries: all hands, mistakes only, then the final hands 0..8.
    void ChooseFilter(int entry);

    // The figures and the hands chart come once the whole history is summed.
    bool FiguresShown() const { return totals_.Complete; }
    const coach::HistoryReport &Report() const { return report_; }
    HandTableModel &Table() const { return *model_; }
    QTableView *TableView() const { return table_; }
    // Null while there is no chart: no hands yet, or the sums are still being made.
    QChartView *CreditChart() const { return creditChart_; }
    QChartView *HandsChart() const { return handsChart_; }
    // Shown under the empty table, in place of the charts, while the history holds no hands.
    QLabel *EmptyState() const { return empty_; }
    // The pages of the table and of the charts; shown only where the window is too narrow for
    // the charts beside the table's columns.
    QTabWidget *Pages() const { return pages_; }
    // Whether the hands chart shows the chances under perfect play yet.
    bool PerfectPlayShown() const { return perfectShown_; }

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void SumSomeMore();
    void ShowFigures();
    void ShowCharts();
    void AskSaveCsv();
    void SaveSomeMore();
    void TellSaveFailed(const QString &path);
    void PlaceOnScreen();
    // The width the table's columns take, scroll bar and frame included.
    int ColumnsWidth() const;
    // The charts beside the table, or on a page of their own where the window is narrow.
    void Arrange();

    HandHistory &history_;
    TextOf text_;
    HistoryTotals totals_;
    std::vector<double> credit_;
    coach::HistoryReport report_;
    QTimer summing_;
    std::unique_ptr<HistoryCsvSave> csvSave_;
    QTimer csvSteps_;
    HandTableModel *model_;
    QLabel *figures_;
    QPushButton *save_;
    QComboBox *filter_;
    QTableView *table_;
    QVBoxLayout *charts_;
    QHBoxLayout *layout_;
    QTabWidget *pages_;
    QWidget *handsPane_;
    QWidget *chartsPane_;
    QLabel *empty_;
    QChartView *creditChart_ = nullptr;
    QChartView *handsChart_ = nullptr;
    QFutureWatcher<coach::RowShares> perfect_;
    bool perfectShown_ = false;
    bool readable_ = true;
};

} // namespace quintaro::shell
