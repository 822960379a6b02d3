#include "wood.h"

#include <QLinearGradient>
#include <cmath>
#include <random>

namespace quintaro::artwork {

namespace {

const QColor kWoodLight(0xb4, 0x3a, 0x22);
const QColor kWoodMid(0x8c, 0x24, 0x16);
const QColor kWoodDark(0x56, 0x12, 0x0a);

} // namespace

void paintWood(QPainter &painter, const QPainterPath &shape, quint32 seed, bool vertical) {
    const QRectF box = shape.boundingRect();
    painter.save();

    // Rounded body: light along the top (or left) edge, dark along the opposite one.
    QLinearGradient body(box.topLeft(), vertical ? box.topRight() : box.bottomLeft());
    body.setColorAt(0, kWoodLight.lighter(115));
    body.setColorAt(0.35, kWoodLight);
    body.setColorAt(0.8, kWoodMid);
    body.setColorAt(1, kWoodDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(shape);

    // Grain: long, gently waving streaks of darker and lighter wood.
    painter.setClipPath(shape, Qt::IntersectClip);
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> unit(0, 1);
    const qreal length = vertical ? box.height() : box.width();
    const qreal across = vertical ? box.width() : box.height();
    const int streaks = qMax(6, qRound(across * 1.2));
    for (int i = 0; i < streaks; ++i) {
        const qreal offset = unit(random) * across;
        const qreal wave = 0.6 + unit(random) * 1.6;
        const qreal period = 40 + unit(random) * 120;
        const qreal phase = unit(random) * 6.28;
        QPainterPath streak;
        for (qreal s = -4; s <= length + 4; s += 4) {
            const qreal d = offset + wave * std::sin(s / period * 6.28 + phase);
            const QPointF point = vertical ? QPointF(box.left() + d, box.top() + s)
                                           : QPointF(box.left() + s, box.top() + d);
            if (s < -3) {
                streak.moveTo(point);
            } else {
                streak.lineTo(point);
            }
        }
        const bool dark = unit(random) < 0.65;
        const int alpha = 18 + static_cast<int>(unit(random) * 40);
        painter.setPen(
            QPen(dark ? QColor(0x30, 0x08, 0x04, alpha) : QColor(0xff, 0xb0, 0x80, alpha / 2),
                 0.4 + unit(random) * 0.9));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(streak);
    }
    painter.restore();

    // Lacquer: a bright edge on the lit side, a dark outline all around.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x2a, 0x06, 0x02, 200), 1.0));
    painter.drawPath(shape);
    painter.setClipPath(shape);
    painter.setPen(QPen(QColor(0xff, 0xc8, 0xa0, 90), 1.2));
    painter.drawPath(shape.translated(vertical ? 1.0 : 0.0, vertical ? 0.0 : 1.0));
    painter.restore();
}

} // namespace quintaro::artwork
