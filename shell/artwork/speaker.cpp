// The sound switch: a loudspeaker with sound waves, or crossed out when muted.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

// Layers a gradient ground, a dark loudspeaker and then either two arcs or a cross, with heights
// measured from the middle of the picture but x positions fixed, so extra width stays empty on the
// right.
QImage drawSpeaker(QSize size, bool on, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box(0, 0, size.width(), size.height());
    painter.fillRect(box,
                     verticalGradient(box, QColor(0xfb, 0xf0, 0xd0), QColor(0xd8, 0xc0, 0x80)));

    const qreal mid = box.height() / 2;
    QPainterPath speaker;
    speaker.moveTo(1.2, mid - 1.8);
    speaker.lineTo(3.4, mid - 1.8);
    speaker.lineTo(6.4, mid - 4.6);
    speaker.lineTo(6.4, mid + 4.6);
    speaker.lineTo(3.4, mid + 1.8);
    speaker.lineTo(1.2, mid + 1.8);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x22, 0x28));
    painter.drawPath(speaker);

    painter.setBrush(Qt::NoBrush);
    if (on) {
        painter.setPen(QPen(QColor(0x1a, 0x7a, 0x2a), 1.0, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at -55 and sweeping 110 degrees gives a wave that opens evenly above and below
        // the middle line.
        painter.drawArc(QRectF(4.4, mid - 2.6, 5.2, 5.2), -55 * 16, 110 * 16);
        painter.drawArc(QRectF(3.2, mid - 4.8, 8.6, 9.6), -55 * 16, 110 * 16);
    } else {
        painter.setPen(QPen(QColor(0xd0, 0x10, 0x10), 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(7.8, mid - 2.2), QPointF(11, mid + 2.2));
        painter.drawLine(QPointF(7.8, mid + 2.2), QPointF(11, mid - 2.2));
    }
    return canvas;
}

} // namespace quintaro::artwork
