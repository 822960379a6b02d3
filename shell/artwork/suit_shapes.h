#pragma once
// The four suit symbols as outlines, and their ink colours.
#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace quintaro::artwork {

enum class Suit { Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4 };

// The symbol filling `box` (the symbols are drawn for a box about 5 wide by 6 tall).
QPainterPath suitPath(Suit suit, const QRectF &box);

// Red for hearts and diamonds, near-black for clubs and spades.
QColor suitInk(Suit suit);
bool isRedSuit(Suit suit);

} // namespace quintaro::artwork
