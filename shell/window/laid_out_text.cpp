#include "window/laid_out_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace quintaro::shell {

void LaidOutText::Draw(QPainter &painter, const QRect &box, int flags, const QFont &font,
                       const QString &text) {
    if (font.underline()) {
        // A laid-out text underlines from the left of its box, not from where a centred line
        // starts: links are drawn directly.
        painter.setFont(font);
        painter.drawText(box, flags, text);
        return;
    }
    if (!laidOut_ || box.size() != box_ || flags != flags_ || font != font_ || text != text_)
        LayOut(box.size(), flags, font, text);
    painter.setFont(font);
    painter.drawStaticText(QPointF(box.topLeft()) + offset_, layout_);
}

void LaidOutText::LayOut(const QSize &box, int flags, const QFont &font, const QString &text) {
    text_ = text;
    font_ = font;
    box_ = box;
    flags_ = flags;
    laidOut_ = true;
    // Line breaks as drawText makes them.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_.setText(lines);
    layout_.setTextFormat(Qt::PlainText);
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout_.setTextOption(option);
    // Lines are aligned across the whole box, also those that run over it.
    layout_.setTextWidth(box.width());
    layout_.prepare(QTransform(), font);
    const qreal height = layout_.size().height();
    qreal top = 0;
    if (flags & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top = box.height() - height;
    offset_ = QPointF(0, top);
}

} // namespace quintaro::shell
