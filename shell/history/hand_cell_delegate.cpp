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
    // The grid: the cell's right and bottom edge, where the view's grid lines would fall. The
    // view draws its lines a pixel at a time, which cost more than all the cells' text.
    cell.rect.adjust(0, 0, -1, -1);
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, view)));
    painter->fillRect(QRect(cell.rect.right() + 1, cell.rect.top(), 1, cell.rect.height() + 1),
                      grid);
    painter->fillRect(QRect(cell.rect.left(), cell.rect.bottom() + 1, cell.rect.width(), 1), grid);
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
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    if (!unshaped_ || unshaped_->Font() != cell.font)
        unshaped_ = &UnshapedText::For(cell.font);
    painter->save();
    painter->setPen(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    if (!unshaped_->Draw(*painter, textRect, cell.displayAlignment, text)) {
        painter->setFont(cell.font);
        painter->setClipRect(cell.rect);
        painter->drawText(textRect, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine,
                          text);
    }
    painter->restore();
}

} // namespace quintaro::shell
