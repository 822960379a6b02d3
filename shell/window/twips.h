#pragma once
// The model places controls in twips; the widgets live in logical pixels, 15 twips to one.
#include <QRect>

namespace quintaro::shell {

constexpr double kTwipsPerPixel = 15.0;

inline int ToPixels(int twips) {
    return static_cast<int>(twips >= 0 ? twips / kTwipsPerPixel + 0.5
                                       : twips / kTwipsPerPixel - 0.5);
}

inline QRect ToPixels(int left, int top, int width, int height) {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

} // namespace quintaro::shell
