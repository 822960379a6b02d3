// Chips: round chips seen slightly from above (face and edge), and rectangular plaques for
// the big values, each lettered in yellow.
#include "canvas.h"
#include "pictures.h"

#include <cmath>
#include <numbers>
#include <random>

namespace quintaro::artwork {

namespace {

const QColor kLetterYellow(0xff, 0xe0, 0x30);

QString valueText(int value) {
    // Thousands are grouped with dots, as the plaques are lettered.
    QString digits = QString::number(value);
    // Dots go in from the right, so a new one does not shift the places still to come: 1000000
    // becomes 1000.000 and then 1.000.000. Below 10000 there are none, which leaves 1000 as it is.
    for (int at = digits.size() - 3; at > 0 && value >= 10000; at -= 3) {
        digits.insert(at, QLatin1Char('.'));
    }
    return digits;
}

QColor roundChipColour(int value) {
    switch (value) {
    case 1:
        return QColor(0x1c, 0x9a, 0x3c);
    case 10:
        return QColor(0x1f, 0x50, 0xc8);
    // Values other than 1 and 10 share the red; in the catalogue that is the 100.
    default:
        return QColor(0xcc, 0x1e, 0x2c);
    }
}

Lettering chipLettering() {
    // The outline is 1.6 wide, but the fill covers its inner half, so 0.8 shows around the
    // letters. The shadow keeps the default offset of Lettering.
    return {QBrush(kLetterYellow), QColor(0x20, 0x10, 0x00, 220), 1.6, QColor(0, 0, 0, 110)};
}

void drawChipFace(QPainter &painter, const QRectF &face, const QColor &colour, int value) {
    const QPointF centre = face.center();
    const qreal rx = face.width() / 2, ry = face.height() / 2;
    painter.setPen(QPen(colour.darker(220), 0.8));
    // The gradient's centre lies up and to the left of the face's, so the light seems to fall from
    // there.
    QRadialGradient base(centre - QPointF(rx * 0.3, ry * 0.4), rx * 1.3);
    base.setColorAt(0, colour.lighter(140));
    base.setColorAt(1, colour.darker(115));
    painter.setBrush(base);
    painter.drawEllipse(face);

    // Six white inserts around the rim, following the ellipse of the face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf6, 0xf2, 0xe8));
    for (int i = 0; i < 6; ++i) {
        // The inserts are centred at 30, 90, 150 degrees and so on, each reaching 0.2 radians to
        // either side. Scaling the cosine by rx and the sine by ry bends them to the ellipse.
        const qreal angle = i * std::numbers::pi / 3 + std::numbers::pi / 6;
        QPainterPath insert;
        const qreal half = 0.2;
        insert.moveTo(centre.x() + rx * 0.98 * std::cos(angle - half),
                      centre.y() + ry * 0.98 * std::sin(angle - half));
        insert.lineTo(centre.x() + rx * 0.98 * std::cos(angle + half),
                      centre.y() + ry * 0.98 * std::sin(angle + half));
        // The inner corners use a smaller angle, so the insert tapers towards the middle. It stops
        // at 0.72 of the radius, which leaves a ring of the chip's colour before the inlay at
        // 0.66.
        insert.lineTo(centre.x() + rx * 0.72 * std::cos(angle + half * 0.8),
                      centre.y() + ry * 0.72 * std::sin(angle + half * 0.8));
        insert.lineTo(centre.x() + rx * 0.72 * std::cos(angle - half * 0.8),
                      centre.y() + ry * 0.72 * std::sin(angle - half * 0.8));
        insert.closeSubpath();
        painter.drawPath(insert);
    }
    // The inlay with the value.
    const QRectF inlay(centre.x() - rx * 0.66, centre.y() - ry * 0.66, rx * 1.32, ry * 1.32);
    painter.setBrush(colour.darker(108));
    painter.setPen(QPen(QColor(0xf6, 0xf2, 0xe8, 200), 0.7, Qt::DashLine));
    painter.drawEllipse(inlay);
    // Values of three digits or more get smaller capitals, so that they need less narrowing inside
    // the inlay.
    const qreal capHeight = value >= 100 ? 7.5 : 10;
    drawLettering(
        painter,
        textPath(valueText(value), plainFont(), inlay.adjusted(1.5, 0, -1.5, 0), capHeight),
        chipLettering());
}

// Grey marble: a light ground with dark veins, the same pattern on every run.
void paintMarble(QPainter &painter, const QPainterPath &face) {
    const QRectF box = face.boundingRect();
    painter.save();
    painter.setClipPath(face);
    QLinearGradient ground(box.topLeft(), box.bottomRight());
    ground.setColorAt(0, QColor(0xe6, 0xe8, 0xec));
    ground.setColorAt(0.5, QColor(0xb8, 0xbc, 0xc4));
    ground.setColorAt(1, QColor(0xd4, 0xd6, 0xdc));
    painter.fillRect(box, ground);
    // The fixed seed makes the veins repeat. Each number drawn moves the generator on, so adding
    // or removing one call changes the veins that follow.
    std::mt19937 random(5);
    std::uniform_real_distribution<qreal> unit(0, 1);
    painter.setBrush(Qt::NoBrush);
    for (int vein = 0; vein < 9; ++vein) {
        QPainterPath path;
        QPointF at(box.left() + unit(random) * box.width(), box.top());
        path.moveTo(at);
        // Each step goes down by 3 to 8, so the loop is bound to end, while the vein drifts
        // sideways by up to 7. The last step may pass the lower edge, where the clip cuts it off.
        while (at.y() < box.bottom()) {
            const QPointF next = at + QPointF((unit(random) - 0.5) * 14, 3 + unit(random) * 5);
            path.quadTo(at + QPointF((unit(random) - 0.5) * 8, 2), next);
            at = next;
        }
        painter.setPen(QPen(QColor(0x50, 0x56, 0x60, 50 + static_cast<int>(unit(random) * 70)),
                            0.4 + unit(random) * 0.8));
        painter.drawPath(path);
    }
    painter.restore();
}

void paintStripes(QPainter &painter, const QPainterPath &face, const QColor &a, const QColor &b,
                  qreal width) {
    const QRectF box = face.boundingRect();
    painter.save();
    painter.setClipPath(face);
    painter.fillRect(box, a);
    painter.setPen(Qt::NoPen);
    painter.setBrush(b);
    // The stripes lean right by the height of the box. Starting one height to the left puts the
    // top of the first stripe at the upper left corner, so that corner is not left bare. A step of
    // twice the width makes stripe and gap equal, 4 and 4 on the 10000 plaque.
    for (qreal x = box.left() - box.height(); x < box.right(); x += 2 * width) {
        QPainterPath stripe;
        stripe.moveTo(x, box.bottom());
        stripe.lineTo(x + box.height(), box.top());
        stripe.lineTo(x + box.height() + width, box.top());
        stripe.lineTo(x + width, box.bottom());
        stripe.closeSubpath();
        painter.drawPath(stripe);
    }
    painter.restore();
}

// The plaque's pattern: blue with black ends (1000), orange and black stripes (10.000),
// green with yellow ends (100.000), grey marble (1.000.000).
void paintPlaquePattern(QPainter &painter, const QPainterPath &face, int value) {
    const QRectF box = face.boundingRect();
    // Fills the body with a gradient and lays an 8 wide band over either end. The clip rounds the
    // bands' outer corners to match the plaque.
    auto withEnds = [&](const QColor &body, const QColor &ends) {
        painter.save();
        painter.setClipPath(face);
        painter.fillRect(box, verticalGradient(box, body.lighter(130), body.darker(110)));
        painter.setBrush(ends);
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(box.left(), box.top(), 8, box.height()));
        painter.drawRect(QRectF(box.right() - 8, box.top(), 8, box.height()));
        painter.restore();
    };
    switch (value) {
    case 1000:
        withEnds(QColor(0x20, 0x58, 0xd0), QColor(0x12, 0x12, 0x16));
        break;
    case 10000:
        paintStripes(painter, face, QColor(0xff, 0x8a, 0x1a), QColor(0x18, 0x14, 0x12), 4);
        break;
    case 100000:
        withEnds(QColor(0x1c, 0x8e, 0x3a), QColor(0xf2, 0xd2, 0x2a));
        break;
    // Marble is for 1000000 and also for any value without a pattern of its own.
    default:
        paintMarble(painter, face);
        break;
    }
}

} // namespace

QImage drawRoundChip(QSize size, int value, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QColor colour = roundChipColour(value);
    constexpr qreal kThickness = 4.5;
    // Room for the edge is taken off the height. A 35 by 38 chip gets a face 33.8 by 32.3, and the
    // underside, 4.5 lower, ends at 37.4, leaving 0.6 for the pen.
    const QRectF face(0.6, 0.6, size.width() - 1.2, size.height() - 1.2 - kThickness);
    const QRectF underside = face.translated(0, kThickness);

    // The edge: the underside ellipse and the band up to the face, with white inserts.
    QPainterPath edge;
    edge.addEllipse(underside);
    // The rectangle runs from the widest line of the face to the widest line of the underside, so
    // the sides drop straight down.
    edge.addRect(QRectF(face.left(), face.center().y(), face.width(), kThickness));
    // Ellipse and band overlap. Merged into one outline they fill evenly; left apart, the odd-even
    // rule would leave the overlap unfilled and the pen would trace lines inside it.
    edge = edge.simplified();
    painter.setPen(QPen(colour.darker(250), 0.8));
    QLinearGradient band(face.topLeft(), face.topRight());
    band.setColorAt(0, colour.darker(170));
    band.setColorAt(0.35, colour.darker(110));
    band.setColorAt(1, colour.darker(200));
    painter.setBrush(band);
    painter.drawPath(edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe8, 0xe2, 0xd6));
    for (qreal x : {0.2, 0.5, 0.8}) {
        const qreal left = face.left() + face.width() * x - 2.2;
        // The half height of the ellipse at this place, so each insert begins on the lower rim of
        // the face. At 0.2 and 0.8 the root is 0.8, at 0.5 it is 1, which puts the middle insert
        // lowest.
        const qreal sag = std::sqrt(1 - std::pow(2 * x - 1, 2)) * underside.height() / 2;
        painter.drawRect(QRectF(left, face.center().y() + sag, 4.4, kThickness - 0.6));
    }
    // The face comes last because it has to hide the upper part of the edge.
    drawChipFace(painter, face, colour, value);
    return canvas;
}

QImage drawPlaque(QSize size, int value, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    constexpr qreal kThickness = 4;
    const QRectF face(0.6, 0.6, size.width() - 1.2, size.height() - 1.2 - kThickness);
    QPainterPath side;
    // The side is the face's own shape moved down by the thickness. The face is painted over it,
    // so only the lower strip remains to be seen.
    side.addRoundedRect(face.translated(0, kThickness), 4, 4);
    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
    painter.setBrush(QColor(0x4a, 0x44, 0x3c));
    painter.drawPath(side);

    QPainterPath shape;
    shape.addRoundedRect(face, 4, 4);
    paintPlaquePattern(painter, shape, value);
    // The rim is stroked after the pattern, which fills right up to the edge and would otherwise
    // cover the rim's inner half.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x14, 0x14, 0x14), 0.9));
    painter.drawPath(shape);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    painter.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);

    const QRectF label = face.adjusted(10, 5, -10, -5);
    painter.setPen(QPen(QColor(0xe8, 0xc0, 0x50), 0.8));
    // The dark panel is partly transparent, so the pattern shows through while the yellow figures
    // still stand out from it.
    painter.setBrush(QColor(0x10, 0x10, 0x10, 150));
    painter.drawRoundedRect(label, 5, 5);
    drawLettering(painter, textPath(valueText(value), plainFont(), label.adjusted(2, 0, -2, 0), 9),
                  chipLettering());
    return canvas;
}

} // namespace quintaro::artwork
