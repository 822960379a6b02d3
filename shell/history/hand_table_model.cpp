#include "history/hand_table_model.h"

#include "coach/trainer.h"

#include <QBrush>
#include <QColor>

namespace quintaro::shell {
namespace {

enum Column {
    kId,
    kTime,
    kGame,
    kBet,
    kDealt,
    kHeld,
    kBest,
    kCost,
    kFinal,
    kHand,
    kWin,
    kEnd,
    kCredit,
    kColumns
};

constexpr const char *kHeaderKeys[kColumns] = {"HisC0", "HisC1", "HisC2", "HisC3", "HisC4",
                                               "HisC5", "HisC6", "HisC7", "HisC8", "HisC9",
                                               "HisCA", "HisCB", "HisCC"};

QString Chips(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

QString CategoryName(const TextOf &text, int category) {
    static constexpr const char *kKeys[] = {"HisNo", "Pair",  "TwoPa", "Three", "Strai",
                                            "FullH", "Flush", "FourK", "Royal"};
    if (category < 0 || category > 8)
        return {};
    return QString::fromStdString(text(kKeys[category]));
}

QString CardsText(const std::array<int16_t, 5> &cards) {
    static const QString kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                     "7", "8", "9", "10", "J", "Q", "K"};
    static const QString kSuits[] = {"", "\u2665", "\u2666", "\u2663", "\u2660"};
    QStringList names;
    for (int16_t card : cards) {
        const int rank = card % 100;
        const int suit = card / 100;
        names << (rank >= 1 && rank <= 13 && suit >= 1 && suit <= 4 ? kRanks[rank] + kSuits[suit]
                                                                    : QString("?"));
    }
    return names.join(' ');
}

HandTableModel::HandTableModel(TextOf text, QObject *parent)
    : QAbstractTableModel(parent), text_(std::move(text)) {}

void HandTableModel::Show(const std::vector<coach::HandRecord> &hands,
                          const coach::HandFilter &filter) {
    beginResetModel();
    rows_.clear();
    for (const auto &hand : hands)
        if (filter.Accepts(hand))
            rows_.push_back(&hand);
    endResetModel();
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
    const coach::HandRecord &hand = *rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::ForegroundRole && hand.Mistake())
        return QBrush(QColor(0xB0, 0x20, 0x20));
    if (role == Qt::TextAlignmentRole)
        return index.column() == kDealt || index.column() == kFinal || index.column() == kHand ||
                       index.column() == kTime || index.column() == kEnd
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kId:
        return QVariant::fromValue(hand.Id);
    case kTime:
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
        return hand.Mistake() ? Chips(hand.Cost) : QString();
    case kFinal:
        return CardsText(hand.Final);
    case kHand:
        return CategoryName(text_, coach::PayRowOf(hand) == 0 ? 0 : hand.Category);
    case kWin:
        return hand.Win;
    case kEnd:
        return QString::fromStdString(std::string(coach::HandEndName(hand.End)));
    case kCredit:
        return QString::number(hand.CreditAfter, 'f', 0);
    default:
        return {};
    }
}

QVariant HandTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(text_(kHeaderKeys[section]));
}

} // namespace quintaro::shell
