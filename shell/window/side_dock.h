#pragma once
// Where a window that docks to the table goes: beside the table, never over its cards.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quintaro::shell {

struct DockPlace {
    QPoint topLeft; // of the window's frame, on the screen
    qreal scale;    // the window's scale there: the table's, or less where it must fit
};

// A window of designSize (logical pixels at scale 1) in a frame of frame, drawn at scale:
// right of the table's frame, else left of it, else below, else above, wholly within the
// screen's area. Where none of those has room (a table that fills the screen) it lies in the
// top right corner of clearOfCards, the part of the table that holds no card, made smaller
// where it must to fit there.
DockPlace DockBesideTable(const QRect &tableFrame, const QRect &clearOfCards, QSize designSize,
                          const QMargins &frame, qreal scale, const QRect &area);

} // namespace quintaro::shell
