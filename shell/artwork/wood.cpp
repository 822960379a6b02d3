#include "wood.h"

#include <QImage>
#include <QLinearGradient>
#include <QtMath>
#include <cmath>
#include <random>
#include <vector>

namespace quintaro::artwork {

namespace {

const QColor kWoodLight(0xb4, 0x3a, 0x22);
const QColor kWoodMid(0x8c, 0x24, 0x16);
const QColor kWoodDark(0x56, 0x12, 0x0a);

// Where along the grain a shape has wood, stretch by stretch, for each line across it.
class GrainReach {
  public:
    static constexpr int kStretch = 16; // pixels along the grain

    GrainReach(const QPainterPath &shape, const QRectF &box, bool vertical)
        : lines_(qMax(1, qCeil(vertical ? box.width() : box.height()))),
          stretches_(qMax(1, qCeil((vertical ? box.height() : box.width()) / kStretch))) {
        QImage mask(qCeil(box.width()) + 1, qCeil(box.height()) + 1, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter fill(&mask);
            fill.setRenderHint(QPainter::Antialiasing);
            fill.setPen(QPen(Qt::black, 1));
            fill.setBrush(Qt::black);
            fill.drawPath(shape.translated(-box.topLeft()));
        }
        wood_.assign(static_cast<std::size_t>(lines_ * stretches_), false);
        for (int y = 0; y < mask.height(); ++y) {
            const uchar *row = mask.constScanLine(y);
            for (int x = 0; x < mask.width(); ++x) {
                if (row[x] == 0)
                    continue;
                const int line = qMin(vertical ? x : y, lines_ - 1);
                const int stretch = qMin((vertical ? y : x) / kStretch, stretches_ - 1);
                wood_[static_cast<std::size_t>(line * stretches_ + stretch)] = true;
            }
        }
    }

    // Which stretches have wood on any line from `from` to `to` across the shape.
    std::vector<bool> Stretches(qreal from, qreal to) const {
        std::vector<bool> shows(static_cast<std::size_t>(stretches_), false);
        const int first = qMax(0, qFloor(from) - 1);
        const int last = qMin(lines_ - 1, qCeil(to) + 1);
        for (int line = first; line <= last; ++line)
            for (int stretch = 0; stretch < stretches_; ++stretch)
                if (wood_[static_cast<std::size_t>(line * stretches_ + stretch)])
                    shows[static_cast<std::size_t>(stretch)] = true;
        return shows;
    }

    // Whether a streak's point at `along` lies within half a stretch of wood, so that the
    // pieces drawn reach past every pixel that shows.
    bool Near(const std::vector<bool> &shows, qreal along) const {
        for (const qreal probe : {along - kStretch / 2.0, along, along + kStretch / 2.0}) {
            const int stretch = qFloor(probe / kStretch);
            if (stretch >= 0 && stretch < stretches_ && shows[static_cast<std::size_t>(stretch)])
                return true;
        }
        return false;
    }

  private:
    int lines_;
    int stretches_;
    std::vector<bool> wood_; // by line, then stretch
};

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

    // Grain: long, gently waving streaks of darker and lighter wood. A streak is drawn only
    // where the wood can show it: a thin ring of rail takes little of its bounding box, and
    // stroking whole streaks there would be nearly all waste.
    painter.setClipPath(shape, Qt::IntersectClip);
    const GrainReach reach(shape, box, vertical);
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
        const bool dark = unit(random) < 0.65;
        const int alpha = 18 + static_cast<int>(unit(random) * 40);
        const qreal width = 0.4 + unit(random) * 0.9;
        const std::vector<bool> shows =
            reach.Stretches(offset - wave - width, offset + wave + width);
        QPainterPath streak;
        bool drawing = false;
        for (qreal s = -4; s <= length + 4; s += 4) {
            if (!reach.Near(shows, s)) {
                drawing = false;
                continue;
            }
            const qreal d = offset + wave * std::sin(s / period * 6.28 + phase);
            const QPointF point = vertical ? QPointF(box.left() + d, box.top() + s)
                                           : QPointF(box.left() + s, box.top() + d);
            if (drawing) {
                streak.lineTo(point);
            } else {
                streak.moveTo(point);
                drawing = true;
            }
        }
        if (streak.isEmpty())
            continue;
        painter.setPen(QPen(
            dark ? QColor(0x30, 0x08, 0x04, alpha) : QColor(0xff, 0xb0, 0x80, alpha / 2), width));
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
