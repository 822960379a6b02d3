#include "wood.h"

#include <QImage>
#include <QLinearGradient>
#include <QtMath>
#include <cmath>
#include <random>
#include <utility>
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
        const int width = mask.width();
        const int height = mask.height();
        for (int y = 0; y < height; ++y) {
            const uchar *row = mask.constScanLine(y);
            for (int x = 0; x < width; ++x) {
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

    // The spans along the grain within half a stretch of the stretches that show wood, so
    // that the streak drawn there reaches past every pixel that shows; from, to in order.
    std::vector<std::pair<qreal, qreal>> Near(const std::vector<bool> &shows) const {
        std::vector<std::pair<qreal, qreal>> spans;
        for (int stretch = 0; stretch < stretches_; ++stretch) {
            if (!shows[static_cast<std::size_t>(stretch)])
                continue;
            const qreal from = stretch * kStretch - kStretch / 2.0;
            const qreal to = (stretch + 1) * kStretch + kStretch / 2.0;
            if (!spans.empty() && from <= spans.back().second)
                spans.back().second = to;
            else
                spans.emplace_back(from, to);
        }
        return spans;
    }

  private:
    int lines_;
    int stretches_;
    std::vector<bool> wood_; // by line, then stretch
};

// The grain's streaks, blended one pixel column at a time into a transparent picture.
class GrainPicture {
  public:
    GrainPicture(QSize size, bool vertical)
        : image_(size, QImage::Format_ARGB32_Premultiplied), vertical_(vertical) {
        image_.fill(Qt::transparent);
        pixels_ = reinterpret_cast<QRgb *>(image_.bits());
        stride_ = static_cast<int>(image_.bytesPerLine() / sizeof(QRgb));
    }

    int Length() const { return vertical_ ? image_.height() : image_.width(); }
    const QImage &Image() const { return image_; }

    // One pixel column (row, for vertical grain) of a streak centred at `centre` across the
    // grain and `half` pixels thick on either side: each pixel takes the colour in proportion
    // to how much of it the streak covers, as an anti-aliased line would.
    void Streak(int along, qreal centre, qreal half, QRgb colour) {
        const int size = vertical_ ? image_.width() : image_.height();
        const int first = qMax(0, qFloor(centre - half));
        const int last = qMin(size - 1, qFloor(centre + half));
        const qreal opacity = qAlpha(colour) / 255.0;
        for (int pixel = first; pixel <= last; ++pixel) {
            const qreal covered =
                qMin<qreal>(pixel + 1, centre + half) - qMax<qreal>(pixel, centre - half);
            if (covered > 0)
                Blend(vertical_ ? pixel : along, vertical_ ? along : pixel, colour,
                      opacity * qMin<qreal>(covered, 1));
        }
    }

  private:
    void Blend(int x, int y, QRgb colour, qreal opacity) {
        QRgb &target = pixels_[y * stride_ + x];
        const qreal keep = 1 - opacity;
        const auto mix = [&](int source, int under) {
            return qRound(source * opacity + under * keep);
        };
        target = qRgba(mix(qRed(colour), qRed(target)), mix(qGreen(colour), qGreen(target)),
                       mix(qBlue(colour), qBlue(target)), mix(255, qAlpha(target)));
    }

    QImage image_;
    bool vertical_;
    QRgb *pixels_;
    int stride_;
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

    // Grain: long, gently waving streaks of darker and lighter wood, drawn pixel by pixel into
    // a picture at the screen's resolution: stroking hundreds of thin waving paths costs the
    // paint engine some fifty times more. A streak is drawn only where the wood can show it:
    // a thin ring of rail takes little of its bounding box.
    painter.setClipPath(shape, Qt::IntersectClip);
    const GrainReach reach(shape, box, vertical);
    const QTransform toDevice = painter.deviceTransform();
    const QRect area = toDevice.mapRect(box).toAlignedRect();
    const qreal alongScale = vertical ? toDevice.m22() : toDevice.m11();
    const qreal acrossScale = vertical ? toDevice.m11() : toDevice.m22();
    GrainPicture grain(area.size(), vertical);
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> unit(0, 1);
    const qreal across = vertical ? box.width() : box.height();
    // Where the box's edges fall in the picture, in device pixels.
    const QPointF origin = toDevice.map(box.topLeft()) - QPointF(area.topLeft());
    const qreal alongOrigin = vertical ? origin.y() : origin.x();
    const qreal acrossOrigin = vertical ? origin.x() : origin.y();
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
        const QRgb colour =
            dark ? qRgba(0x30, 0x08, 0x04, alpha) : qRgba(0xff, 0xb0, 0x80, alpha / 2);
        const qreal half = width * acrossScale / 2;
        for (const auto &[from, to] : reach.Near(shows)) {
            const int first = qMax(0, qFloor(alongOrigin + from * alongScale));
            const int last = qMin(grain.Length() - 1, qCeil(alongOrigin + to * alongScale));
            // The wave's angle grows by the same step from pixel to pixel: its sine is turned
            // on rather than worked out afresh.
            const qreal step = 6.28 / (period * alongScale);
            const qreal angle = ((first + 0.5 - alongOrigin) / alongScale) / period * 6.28 + phase;
            qreal sine = std::sin(angle), cosine = std::cos(angle);
            const qreal stepSine = std::sin(step), stepCosine = std::cos(step);
            for (int pixel = first; pixel <= last; ++pixel) {
                const qreal d = offset + wave * sine;
                grain.Streak(pixel, acrossOrigin + d * acrossScale, half, colour);
                const qreal turned = sine * stepCosine + cosine * stepSine;
                cosine = cosine * stepCosine - sine * stepSine;
                sine = turned;
            }
        }
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), grain.Image());
    painter.restore();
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
