// The message panel's speech bubble: a white balloon whose tail points to the bottom right,
// transparent around it so that the table shows through.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

QImage drawSpeechBubble(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const qreal w = size.width(), h = size.height();
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(2, 2, w - 8, h * 0.8), 36, 36);
    QPainterPath tail;
    tail.moveTo(w * 0.66, h * 0.74);
    tail.cubicTo(w * 0.78, h * 0.86, w * 0.9, h * 0.94, w - 2, h - 2);
    tail.cubicTo(w * 0.9, h * 0.86, w * 0.86, h * 0.8, w * 0.86, h * 0.7);
    tail.closeSubpath();
    const QPainterPath bubble = balloon.united(tail);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawPath(bubble.translated(2.5, 2.5));
    painter.setPen(QPen(QColor(0x70, 0x76, 0x80), 1.6));
    painter.setBrush(verticalGradient(bubble.boundingRect(), QColor(0xff, 0xff, 0xff),
                                      QColor(0xee, 0xf2, 0xf6)));
    painter.drawPath(bubble);
    return canvas;
}

} // namespace quintaro::artwork
