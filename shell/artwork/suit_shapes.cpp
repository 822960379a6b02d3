/*
 * Supplies the suit outlines and colours: unitPath picks a shape, suitPath stretches it over the
 * requested box, and suitInk derives the colour from isRedSuit.
 */
#include "suit_shapes.h"

#include <QTransform>

namespace quintaro::artwork {

namespace {

// Each symbol is drawn in the unit square and then mapped onto its box.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.cubicTo(0.36, 0.80, 0.0, 0.62, 0.0, 0.30);
    p.cubicTo(0.0, 0.10, 0.14, 0.0, 0.28, 0.0);
    p.cubicTo(0.40, 0.0, 0.48, 0.08, 0.5, 0.19);
    p.cubicTo(0.52, 0.08, 0.60, 0.0, 0.72, 0.0);
    p.cubicTo(0.86, 0.0, 1.0, 0.10, 1.0, 0.30);
    p.cubicTo(1.0, 0.62, 0.64, 0.80, 0.5, 1.0);
    p.closeSubpath();
    return p;
}

// The control points lie slightly inside the straight edges, which makes the sides curve inwards.
// The shape spans only 0.08 to 0.92 of the width.
QPainterPath diamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.68, 0.28, 0.92, 0.5);
    p.quadTo(0.68, 0.72, 0.5, 1.0);
    p.quadTo(0.32, 0.72, 0.08, 0.5);
    p.quadTo(0.32, 0.28, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// The top at 0.62 lies above the spade's lower notch at 0.70, so stem and body overlap and can
// merge.
QPainterPath stem() {
    QPainterPath p;
    p.moveTo(0.47, 0.62);
    p.quadTo(0.45, 0.90, 0.28, 1.0);
    p.lineTo(0.72, 1.0);
    p.quadTo(0.55, 0.90, 0.53, 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath body;
    body.moveTo(0.5, 0.0);
    body.cubicTo(0.64, 0.20, 1.0, 0.36, 1.0, 0.60);
    body.cubicTo(1.0, 0.76, 0.88, 0.84, 0.74, 0.84);
    body.cubicTo(0.62, 0.84, 0.54, 0.78, 0.5, 0.70);
    body.cubicTo(0.46, 0.78, 0.38, 0.84, 0.26, 0.84);
    body.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.60);
    body.cubicTo(0.0, 0.36, 0.36, 0.20, 0.5, 0.0);
    body.closeSubpath();
    // Merging gives one outline, so a caller that strokes the path, as the king's sceptre does,
    // gets no line across the join.
    return body.united(stem());
}

QPainterPath club() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill); // the overlapping leaves must not cancel out
    constexpr qreal r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.255, 0.60), r, r);
    p.addEllipse(QPointF(0.745, 0.60), r, r);
    // Fills the gap left between the three leaves.
    p.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
    return p.united(stem()).simplified();
}

QPainterPath unitPath(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return heart();
    case Suit::Diamonds:
        return diamond();
    case Suit::Clubs:
        return club();
    case Suit::Spades:
        return spade();
    }
    // A value outside the enum yields an empty path, which draws nothing.
    return {};
}

} // namespace

QPainterPath suitPath(Suit suit, const QRectF &box) {
    QTransform toBox;
    // Qt applies the later scale to the points first. For the box (32.5, 62, 7, 8) the point (0.5,
    // 1.0) lands on (36, 70).
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    return toBox.map(unitPath(suit));
}

bool isRedSuit(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor suitInk(Suit suit) {
    return isRedSuit(suit) ? QColor(0xd0, 0x12, 0x2a) : QColor(0x16, 0x16, 0x1c);
}

} // namespace quintaro::artwork
