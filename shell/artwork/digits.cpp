// Digit cells of the credit, bet and raise displays: seven yellow segments on a green
// gradient, with the unlit segments faintly visible as on a real display.
#include "canvas.h"
#include "pictures.h"

#include <array>
#include <cmath>

namespace quintaro::artwork {

namespace {

// Segments a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<unsigned char, 10> kSegmentsOfDigit = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

QPainterPath segment(const QPointF &from, const QPointF &to, qreal thickness) {
    // A segment with pointed ends, so that neighbours meet in a clean mitre.
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y() * thickness / 2, along.x() * thickness / 2);
    const QPointF tip = along * (thickness / 2);
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(from + tip + across);
    path.lineTo(to - tip + across);
    path.lineTo(to);
    path.lineTo(to - tip - across);
    path.lineTo(from + tip - across);
    path.closeSubpath();
    return path;
}

std::array<QPainterPath, 7> segments(const QRectF &cell) {
    constexpr qreal kThickness = 1.75;
    const qreal gap = 0.3;
    const qreal l = cell.left() + 1.25, r = cell.right() - 1.25;
    const qreal t = cell.top() + 2.5, b = cell.bottom() - 2.5, m = (t + b) / 2;
    return {
        segment({l + gap, t}, {r - gap, t}, kThickness),
        segment({r, t + gap}, {r, m - gap}, kThickness),
        segment({r, m + gap}, {r, b - gap}, kThickness),
        segment({l + gap, b}, {r - gap, b}, kThickness),
        segment({l, m + gap}, {l, b - gap}, kThickness),
        segment({l, t + gap}, {l, m - gap}, kThickness),
        segment({l + gap, m}, {r - gap, m}, kThickness),
    };
}

} // namespace

QImage drawDigitCell(QSize size, int digit, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF cell(0, 0, size.width(), size.height());
    QLinearGradient green(cell.topLeft(), cell.bottomLeft());
    green.setColorAt(0, QColor(0x0a, 0x33, 0x10));
    green.setColorAt(0.5, QColor(0x1f, 0x75, 0x2c));
    green.setColorAt(1, QColor(0x08, 0x2a, 0x0c));
    painter.fillRect(cell, green);
    if (digit < 0) {
        return canvas;
    }
    const auto shapes = segments(cell);
    const unsigned char lit = kSegmentsOfDigit.at(digit);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const bool on = (lit >> i) & 1U;
        painter.setBrush(on ? QColor(0xff, 0xe4, 0x3a) : QColor(0x2e, 0x5a, 0x26, 150));
        painter.drawPath(shapes[i]);
    }
    return canvas;
}

} // namespace quintaro::artwork
