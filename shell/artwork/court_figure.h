#pragma once
// The figure of a jack, queen or king: one half of the double-headed portrait.
#include "suit_shapes.h"

#include <QPainter>
#include <QRectF>

namespace quintaro::artwork {

// Draws the upper half of the portrait of `rank` (11 jack, 12 queen, 13 king) into `half`;
// the card mirrors it into the lower half.
void drawCourtHalf(QPainter &painter, const QRectF &half, Suit suit, int rank);

} // namespace quintaro::artwork
