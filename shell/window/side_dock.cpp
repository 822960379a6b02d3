/*
 * Tries the four sides of the table in order and takes the first where the framed window fits at
 * the wanted scale; otherwise it shrinks the window into the room clear of cards.
 */
#include "window/side_dock.h"

#include <algorithm>
#include <array>

namespace quintaro::shell {
namespace {

// The frame is not scaled: a width of 200 at scale 1.5 with 8-pixel side borders gives 316.
QSize Framed(QSize designSize, const QMargins &frame, qreal scale) {
    return QSize(qRound(designSize.width() * scale), qRound(designSize.height() * scale))
        .grownBy(frame);
}

// The coordinate that keeps [at, at + length) within [low, high], nearest to at.
int Clamped(int at, int length, int low, int high) {
    // The max keeps the bounds in order for std::clamp; a length too great for the range starts at
    // low.
    return std::clamp(at, low, std::max(low, high + 1 - length));
}

} // namespace

DockPlace DockBesideTable(const QRect &tableFrame, const QRect &clearOfCards, QSize designSize,
                          const QMargins &frame, qreal scale, const QRect &area) {
    const QSize size = Framed(designSize, frame, scale);
    const int top = Clamped(tableFrame.top(), size.height(), area.top(), area.bottom());
    const int left = Clamped(tableFrame.left(), size.width(), area.left(), area.right());
    const std::array<QPoint, 4> beside = {
        QPoint(tableFrame.right() + 1, top), QPoint(tableFrame.left() - size.width(), top),
        QPoint(left, tableFrame.bottom() + 1), QPoint(left, tableFrame.top() - size.height())};
    for (const QPoint &at : beside)
        if (area.contains(QRect(at, size)))
            return {at, scale};
    // Over the table, clear of its cards: as large as the room there allows, up to scale.
    const QRect room = clearOfCards & area;
    const QSize inside = room.size().shrunkBy(frame);
    qreal fitted = scale;
    // A design of 400 x 300 with 200 x 240 inside gives 0.5 and 0.8, so 0.5.
    if (designSize.width() > 0 && designSize.height() > 0)
        fitted = std::min({scale, qreal(inside.width()) / designSize.width(),
                           qreal(inside.height()) / designSize.height()});
    // The floor also replaces a zero or negative scale when the room is empty.
    fitted = std::max<qreal>(fitted, 0.25);
    const QSize small = Framed(designSize, frame, fitted);
    return {QPoint(room.right() + 1 - small.width(), room.top()), fitted};
}

} // namespace quintaro::shell
