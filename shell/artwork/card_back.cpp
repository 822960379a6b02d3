// The card back: a white border around a blue lattice with a medallion of the four suits.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

// The borders, the lattice step and the medallion have fixed logical measures. Another size
// therefore shows more or less lattice and does not enlarge the design; only dpr changes the
// resolution.
QImage drawCardBack(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF card(0, 0, size.width(), size.height());

    painter.setPen(QPen(QColor(0x8c, 0x8c, 0x90), 1));
    painter.setBrush(QColor(0xfb, 0xfb, 0xf8));
    // Half a unit of inset keeps the 1 wide border wholly on the canvas, as a stroke lies half on
    // either side of its path.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    const QRectF field = card.adjusted(6, 6, -6, -6);
    QPainterPath fieldShape;
    fieldShape.addRoundedRect(field, 4, 4);
    QRadialGradient blue(field.center(), field.height() * 0.7);
    blue.setColorAt(0, QColor(0x2c, 0x5c, 0xc8));
    blue.setColorAt(1, QColor(0x12, 0x2a, 0x78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawPath(fieldShape);

    // The lattice: two sets of diagonals with a small diamond on every crossing.
    painter.save();
    // The diagonals run past the field on purpose; the clip trims them to its rounded corners
    // until the restore below lifts it.
    painter.setClipPath(fieldShape);
    constexpr qreal kStep = 9;
    painter.setPen(QPen(QColor(0x9c, 0xc0, 0xff, 120), 0.7));
    // Each step draws one line leaning right and one leaning left from the same point on the top
    // edge. Starting a full height to the left lets the right-leaning lines reach the lower left
    // corner, and running a full height past the right edge does the same for the others on the
    // right.
    for (qreal d = -field.height(); d < field.width() + field.height(); d += kStep) {
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d + field.height(), field.bottom()));
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d - field.height(), field.bottom()));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd8, 0xe6, 0xff, 150));
    for (qreal y = field.top(); y <= field.bottom(); y += kStep / 2) {
        // Rows lie half a step apart and odd ones start half a step further in, which staggers the
        // diamonds. At 13.5 below the top the row is 3, so it starts at 4.5.
        const bool oddRow = qRound((y - field.top()) / (kStep / 2)) % 2 == 1;
        for (qreal x = field.left() + (oddRow ? kStep / 2 : 0); x <= field.right(); x += kStep) {
            painter.drawPath(suitPath(Suit::Diamonds, QRectF(x - 1.3, y - 1.6, 2.6, 3.2)));
        }
    }
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xf4, 0xf7, 0xff), 1.2));
    painter.drawRoundedRect(field.adjusted(3, 3, -3, -3), 3, 3);

    // The medallion.
    const QPointF centre = field.center();
    const QRectF medallion(centre.x() - 24, centre.y() - 31, 48, 62);
    // The radius is half the medallion's height, so the dark colour is reached at the top and
    // bottom but not quite at the sides.
    QRadialGradient inside(centre, 31);
    inside.setColorAt(0, QColor(0x1d, 0x45, 0xa8));
    inside.setColorAt(1, QColor(0x0e, 0x22, 0x66));
    painter.setBrush(inside);
    painter.setPen(QPen(QColor(0xe8, 0xc2, 0x5a), 2.2));
    painter.drawEllipse(medallion);
    painter.setPen(QPen(QColor(0xf4, 0xf7, 0xff), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(medallion.adjusted(3.5, 3.5, -3.5, -3.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xf7, 0xff));
    const qreal w = 12, h = 14;
    // The suits sit around an empty middle: spade and heart begin 8 above and below the centre,
    // club and diamond 5 to its left and right. All four stay upright.
    painter.drawPath(suitPath(Suit::Spades, QRectF(centre.x() - w / 2, centre.y() - 22, w, h)));
    painter.drawPath(suitPath(Suit::Hearts, QRectF(centre.x() - w / 2, centre.y() + 8, w, h)));
    painter.drawPath(suitPath(Suit::Clubs, QRectF(centre.x() - 17, centre.y() - h / 2, w, h)));
    painter.drawPath(suitPath(Suit::Diamonds, QRectF(centre.x() + 5, centre.y() - h / 2, w, h)));
    return canvas;
}

} // namespace quintaro::artwork
