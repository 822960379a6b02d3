#pragma once
// Polished red wood for the table's rail, bars and blocks.
#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>

namespace quintaro::artwork {

// Fills `shape` with wood whose grain runs horizontally (or vertically), bevelled at its edges.
// The grain is drawn from `seed`, so the same call always draws the same wood.
void paintWood(QPainter &painter, const QPainterPath &shape, quint32 seed, bool vertical = false);

} // namespace quintaro::artwork
