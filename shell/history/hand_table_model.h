#pragma once
// The stored hands as rows of the History window's table, newest first, through a filter.
#include "coach/history_report.h"

#include <QAbstractTableModel>
#include <functional>
#include <string>

namespace quintaro::shell {

// A text of the language pack by its key.
using TextOf = std::function<std::string(const char *key)>;

class HandTableModel : public QAbstractTableModel {
  public:
    HandTableModel(TextOf text, QObject *parent = nullptr);
    // Shows the hands of report that the filter accepts; the report must outlive the rows.
    void Show(const std::vector<coach::HandRecord> &hands, const coach::HandFilter &filter);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    TextOf text_;
    std::vector<const coach::HandRecord *> rows_;
};

// A final category's name from the pack, "No combination" for 0.
QString CategoryName(const TextOf &text, int category);
// Card codes as "J♥ J♠ 10♣ Q♦ K♥".
QString CardsText(const std::array<int16_t, 5> &cards);

} // namespace quintaro::shell
