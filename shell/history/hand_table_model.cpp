/*
 * Serves stored hands to a table view and formats them as text. Show resets the list and reads the
 * newest page; canFetchMore and fetchMore then append older pages until complete_ is set. query_,
 * rows_ and complete_ carry the paging state between these calls, so fetchMore goes on with the
 * query last given to Show. The history is read only in those two methods; data and headerData
 * work from rows_ and the text lookup. The Column values tie headers, widths and cells together.
 */
#include "history/hand_table_model.h"

#include "coach/history_report.h"
#include "coach/trainer.h"
#include "language/decimal_text.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>

namespace quintaro::shell {
namespace {

// In the order read: the hand and what it cost and paid first, so that they are in sight in a
// narrow window; when and in which game last.
enum Column {
    kId,
    kBet,
    kDealt,
    kHeld,
    kBest,
    kCost,
    kFinal,
    kWin,
    kHand,
    kPaid,
    kEnd,
    kCredit,
    kGame,
    kTime,
    kColumns
};

// One key for each Column value, in the enum's order. Moving or adding a column means changing the
// same place here, or headers and the widths measured from them land on the wrong column.
constexpr const char *kHeaderKeys[kColumns] = {"HisC0", "HisC3", "HisC4", "HisC5", "HisC6",
                                               "HisC7", "HisC8", "HisCA", "HisC9", "HisCD",
                                               "HisCB", "HisCC", "HisC2", "HisC1"};

// How the hand ended, the double-up told apart from a plain collection.
const char *EndKey(const coach::HandRecord &hand) {
    switch (hand.End) {
    case coach::HandEnd::kCollected:
        return hand.DoubleSteps > 0 ? "HisE2" : "HisE1";
    case coach::HandEnd::kLost:
        return "HisE3";
    case coach::HandEnd::kNotPaid:
        break;
    }
    // Also reached by a value that matches none of the cases, so the caller still gets a valid
    // key.
    return "HisE0";
}

} // namespace

QString DecimalText(const TextOf &text, double value, int decimals) {
    const std::string mark = text("Decim");
    return QString::fromStdString(
        quintaro::DecimalText(value, decimals, mark.empty() ? "." : mark));
}

QString CategoryName(const TextOf &text, int category) {
    static constexpr const char *kKeys[] = {"HisNo", "Pair",  "TwoPa", "Three", "Strai",
                                            "FullH", "Flush", "FourK", "Royal"};
    // The keys cover 0 to 8; any other number gives an empty string instead of reading outside the
    // array.
    if (category < 0 || category > 8)
        return {};
    return QString::fromStdString(text(kKeys[category]));
}

QString CardsText(const std::array<int16_t, 5> &cards) {
    return QString::fromStdString(coach::CardNamesText(cards));
}

HandTableModel::HandTableModel(HandHistory &history, TextOf text, QObject *parent)
    : QAbstractTableModel(parent), history_(history), text_(std::move(text)) {}

// The list changes only between the begin and end of the reset, so that views drop their old
// indexes first. After a failed read the earlier rows are gone too, and the model counts as
// complete, which stops the view from asking for more.
bool HandTableModel::Show(const HandQuery &query) {
    beginResetModel();
    query_ = query;
    // Starts at the newest hand, whatever position the caller's query carried.
    query_.OlderThan = 0;
    rows_.clear();
    StoredHands page;
    const bool read = history_.ReadPage(query_, kPageRows, page);
    rows_ = std::move(page.hands);
    // A page shorter than kPageRows is the last. With exactly 50 hands the list stays open, and
    // the next fetchMore finds an empty page and closes it.
    complete_ = !read || rows_.size() < kPageRows;
    endResetModel();
    return read;
}

// The table is flat: a valid parent is a cell, and cells have no children to fetch.
bool HandTableModel::canFetchMore(const QModelIndex &parent) const {
    return !parent.isValid() && !complete_;
}

void HandTableModel::fetchMore(const QModelIndex &parent) {
    if (parent.isValid() || complete_ || rows_.empty())
        return;
    // Rows run from newest to oldest, so the last one held marks where the next page begins.
    query_.OlderThan = rows_.back().Id;
    StoredHands page;
    // A page that cannot be read ends the list where it is.
    complete_ = !history_.ReadPage(query_, kPageRows, page) || page.hands.size() < kPageRows;
    // Nothing may be announced for an empty page: with 50 rows held the range would be 50 to 49.
    // Twenty more hands announce 50 to 69.
    if (page.hands.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(page.hands.size()) - 1);
    std::move(page.hands.begin(), page.hands.end(), std::back_inserter(rows_));
    endInsertRows();
}

// Measures the translated header and sample texts, so a width is known before any page is read.
// The column must be a valid Column value, as it indexes kHeaderKeys.
int HandTableModel::ColumnWidth(const TextOf &text, const QFontMetrics &font, int column) {
    QStringList samples = {QString::fromStdString(text(kHeaderKeys[column]))};
    switch (column) {
    case kTime:
        samples << "2026-12-31 23:59:59";
        break;
    case kDealt:
    case kFinal:
        // Tens throughout, because 10 is the rank written with two characters.
        samples << "10\u2665 10\u2666 10\u2663 10\u2660 10\u2665";
        break;
    case kHeld:
    case kBest:
        samples << "1 2 3 4 5";
        break;
    case kHand:
        for (int category = 0; category <= 8; ++category)
            samples << CategoryName(text, category);
        break;
    case kGame:
    case kBet:
    case kWin:
        samples << "99999";
        break;
    case kCost:
        samples << "999.99";
        break;
    case kEnd:
        for (const char *key : {"HisE0", "HisE1", "HisE2", "HisE3"})
            samples << QString::fromStdString(text(key));
        break;
    default: // the hand's number, what it paid and the credit
        samples << "9999999";
        break;
    }
    int widest = 0;
    for (const QString &sample : samples)
        widest = std::max(widest, font.horizontalAdvance(sample));
    // The cell's margins and the header's sort indicator.
    return widest + font.averageCharWidth() * 3;
}

int HandTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HandTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant HandTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const coach::HandRecord &hand = rows_[static_cast<std::size_t>(index.row())];
    // The column is not tested, so a mistake colours its whole row. Other hands fall through to
    // the empty value below, which leaves the view's own colour.
    if (role == Qt::ForegroundRole && hand.Mistake())
        return QBrush(QColor(0xB0, 0x20, 0x20));
    if (role == Qt::TextAlignmentRole)
        return index.column() == kDealt || index.column() == kFinal || index.column() == kHand ||
                       index.column() == kTime || index.column() == kEnd
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The codes the history stores and exports, beside the cards they stand for.
    if (role == Qt::ToolTipRole && (index.column() == kDealt || index.column() == kFinal)) {
        QString codes = QString::fromStdString(
            coach::CardCodesText(index.column() == kDealt ? hand.Dealt : hand.Final));
        if (index.column() == kDealt && hand.WelcomeDeal)
            codes += "\n" + QString::fromStdString(text_("HisWt"));
        return codes;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kId:
        return QVariant::fromValue(hand.Id);
    case kTime:
        // Keeps date and time down to the second: 2026-12-31T23:59:59.250 shows as 2026-12-31
        // 23:59:59.
        return QString::fromStdString(hand.PlayedAt).left(19).replace('T', ' ');
    case kGame:
        return QVariant::fromValue(hand.GameNumber);
    case kBet:
        return hand.Bet;
    case kDealt:
        return CardsText(hand.Dealt);
    case kHeld:
        return QString::fromStdString(coach::HoldPositions(hand.Held));
    case kBest:
        return QString::fromStdString(coach::HoldPositions(hand.BestHold));
    case kCost:
        // Blank rather than 0.00 for a hand without a mistake, so that the costs stand out.
        return hand.Mistake() ? DecimalText(text_, hand.Cost, 2) : QString();
    case kFinal:
        return CardsText(hand.Final);
    case kHand:
        // A hand whose pay row is 0 is named as category 0, whatever category it was stored with.
        return CategoryName(text_, coach::PayRowOf(hand) == 0 ? 0 : hand.Category);
    case kWin:
        return hand.Win;
    case kPaid:
        return QVariant::fromValue(hand.Payout);
    case kEnd:
        return QString::fromStdString(text_(EndKey(hand)));
    case kCredit:
        // Fixed notation keeps a large credit out of exponent form: 1500000, not 1.5e+06.
        return QString::number(hand.CreditAfter, 'f', 0);
    default:
        return {};
    }
}

QVariant HandTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The range check guards the key array; other roles and the vertical header get Qt's defaults.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(text_(kHeaderKeys[section]));
}

} // namespace quintaro::shell
