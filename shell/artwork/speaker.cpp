// The sound switch: a lit plate with a loudspeaker sending out waves, or a dark plate with the
// loudspeaker crossed out in red when muted. The symbol keeps to the left: the switch's key
// badge sits in its top right corner.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

QImage drawSpeaker(QSize size, bool on, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box(0, 0, size.width(), size.height());
    painter.fillRect(
        box, on ? verticalGradient(box, QColor(0xfb, 0xf0, 0xd0), QColor(0xd8, 0xc0, 0x80))
                : verticalGradient(box, QColor(0x6a, 0x6a, 0x6e), QColor(0x3a, 0x3a, 0x3e)));

    // The symbol on a grid as tall as the plate: unit u is a fifteenth of its height.
    const qreal u = box.height() / 15;
    const qreal mid = box.height() / 2;
    const qreal left = 2 * u;
    QPainterPath speaker;
    speaker.moveTo(left, mid - 2.2 * u);
    speaker.lineTo(left + 2.8 * u, mid - 2.2 * u);
    speaker.lineTo(left + 6.4 * u, mid - 5.6 * u);
    speaker.lineTo(left + 6.4 * u, mid + 5.6 * u);
    speaker.lineTo(left + 2.8 * u, mid + 2.2 * u);
    speaker.lineTo(left, mid + 2.2 * u);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(0x20, 0x22, 0x28) : QColor(0xb0, 0xb0, 0xb4));
    painter.drawPath(speaker);

    painter.setBrush(Qt::NoBrush);
    const qreal x = left + 7.6 * u;
    if (on) {
        painter.setPen(QPen(QColor(0x1a, 0x8a, 0x2a), 1.3 * u, Qt::SolidLine, Qt::RoundCap));
        for (const qreal r : {2.6 * u, 5.0 * u, 7.4 * u})
            painter.drawArc(QRectF(x - r, mid - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    } else {
        painter.setPen(QPen(QColor(0xf0, 0x30, 0x30), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
        const qreal s = 3.2 * u;
        painter.drawLine(QPointF(x + 0.6 * u, mid - s), QPointF(x + 0.6 * u + 2 * s, mid + s));
        painter.drawLine(QPointF(x + 0.6 * u, mid + s), QPointF(x + 0.6 * u + 2 * s, mid - s));
    }
    return canvas;
}

} // namespace quintaro::artwork
