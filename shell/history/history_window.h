#pragma once
// The History window: the stored hands newest first in a table, filtered by final hand or by
// mistakes; the lifetime figures; the two charts; and the CSV that quintaro-cli exports.
#include "coach/history_report.h"
#include "history/hand_table_model.h"

#include <QFutureWatcher>
#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QTableView;
class QVBoxLayout;

namespace quintaro {
class HandHistory;
}

namespace quintaro::shell {

class HistoryWindow : public QWidget {
  public:
    HistoryWindow(HandHistory &history, TextOf text, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Reads the history again; false (and says so in the window) when it cannot be read.
    bool Reload();
    // Every hand, oldest first, as RFC 4180 CSV; false when the file cannot be written.
    bool SaveCsv(const QString &path) const;
    // The filter's entries: all hands, mistakes only, then the final hands 0..8.
    void ChooseFilter(int entry);

    const coach::HistoryReport &Report() const { return report_; }
    const HandTableModel &Table() const { return *model_; }
    QChartView *CreditChart() const { return creditChart_; }
    QChartView *HandsChart() const { return handsChart_; }
    // Whether the hands chart shows the chances under perfect play yet.
    bool PerfectPlayShown() const { return perfectShown_; }

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void ShowFigures();
    void ShowCharts();
    void AskSaveCsv();

    HandHistory &history_;
    TextOf text_;
    coach::HistoryReport report_;
    HandTableModel *model_;
    QLabel *figures_;
    QComboBox *filter_;
    QTableView *table_;
    QVBoxLayout *charts_;
    QChartView *creditChart_ = nullptr;
    QChartView *handsChart_ = nullptr;
    QFutureWatcher<coach::RowShares> perfect_;
    bool perfectShown_ = false;
};

} // namespace quintaro::shell
