#pragma once
// The stored hands as rows of the History window's table, newest first, through a query: a
// page is read at first and the older ones as the view scrolls to them.
#include "ports/hand_history.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <functional>
#include <string>

namespace quintaro::shell {

// A text of the language pack by its key.
using TextOf = std::function<std::string(const char *key)>;

class HandTableModel : public QAbstractTableModel {
  public:
    static constexpr std::size_t kPageRows = 50;

    HandTableModel(HandHistory &history, TextOf text, QObject *parent = nullptr);
    // Shows the newest page of the hands the query selects; false when they cannot be read.
    bool Show(const HandQuery &query);
    // The widest text each column shows in the font given, with the header's.
    static int ColumnWidth(const TextOf &text, const QFontMetrics &font, int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

  private:
    HandHistory &history_;
    TextOf text_;
    HandQuery query_;
    std::vector<coach::HandRecord> rows_;
    bool complete_ = true; // no older hands to read
};

// A final category's name from the pack, "No combination" for 0.
QString CategoryName(const TextOf &text, int category);
// value with decimals places and the pack's decimal mark ("0,61" in Italian).
QString DecimalText(const TextOf &text, double value, int decimals);
// Card codes as "J♥ J♠ 10♣ Q♦ K♥".
QString CardsText(const std::array<int16_t, 5> &cards);

} // namespace quintaro::shell
