#pragma once
// The part of a window to paint again, as few rectangles. Painting a rectangle and sending it
// to the screen costs far more than its pixels: a chip pile that changed is dozens of thin
// bands where its chips overlap, and painted as the one rectangle around them it costs less.
#include <QRegion>

namespace quintaro::shell {

// Pixels painted needlessly that are worth one rectangle less.
inline constexpr int kRectangleWorthPixels = 2048;

// A region that covers region, made of rectangles joined while the rectangle around two of
// them holds no more than slack pixels beyond their own.
QRegion Coarsened(const QRegion &region, int slack = kRectangleWorthPixels);

} // namespace quintaro::shell
