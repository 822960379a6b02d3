// The marks of a hand that pays: a gold glow around each card of its combination (the card
// lies over the middle, so only the rim shows) and a band behind the paytable's row it is paid
// by.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

QImage drawCombinationGlow(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box(0, 0, size.width(), size.height());
    // From a faint halo at the edge to bright gold where the card's edge lies, six pixels in.
    constexpr int kSteps = 6;
    for (int step = 0; step < kSteps; ++step) {
        const qreal inset = step;
        const int alpha = 60 + 195 * step / (kSteps - 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0xa8 + 12 * step, 0x20 + 16 * step, alpha));
        QPainterPath ring;
        ring.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), 9 - step, 9 - step);
        ring.addRoundedRect(box.adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1), 8 - step,
                            8 - step);
        ring.setFillRule(Qt::OddEvenFill);
        painter.drawPath(ring);
    }
    return canvas;
}

QImage drawPaidRowBand(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF band = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0xff, 0xd2, 0x3c), 1));
    painter.setBrush(verticalGradient(band, QColor(0x9a, 0x1c, 0x1c), QColor(0x5c, 0x0c, 0x0c)));
    painter.drawRoundedRect(band, 4, 4);
    return canvas;
}

} // namespace quintaro::artwork
