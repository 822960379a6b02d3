#pragma once
// The History window's cells: one line of text each, laid out once as it is drawn, and numbers
// drawn from glyphs looked up once. The columns are as wide as their widest text, so a cell
// needs neither wrapping nor eliding, which the standard cell would work out for every row of
// every paint.
#include "history/unshaped_text.h"

#include <QStyledItemDelegate>

namespace quintaro::shell {

class HandCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

  private:
    mutable const UnshapedText *unshaped_ = nullptr; // for the font of the cells last drawn
};

} // namespace quintaro::shell
