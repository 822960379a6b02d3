#include "history/hand_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <utility>

namespace quintaro::shell {

void HandCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = std::exchange(cell.text, QString());
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    // The background, the selection and the focus as the style draws them, where a cell has
    // any; the text after.
    if (selected || (cell.state & QStyle::State_HasFocus) ||
        cell.backgroundBrush.style() != Qt::NoBrush ||
        (cell.features & QStyleOptionViewItem::Alternate))
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    if (text.isEmpty())
        return;
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(cell.rect);
    painter->drawText(cell.rect.adjusted(margin, 0, -margin, 0),
                      static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace quintaro::shell
