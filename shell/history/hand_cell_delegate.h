#pragma once
// The History window's cells: one line of text each, laid out once as it is drawn. The
// columns are as wide as their widest text, so a cell needs neither wrapping nor eliding,
// which the standard cell would work out for every row of every paint.
#include <QStyledItemDelegate>

namespace quintaro::shell {

class HandCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace quintaro::shell
