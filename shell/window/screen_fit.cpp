/*
 * Works out how much of a screen a window may use once its frame is counted, then shrinks and
 * moves the window into that room. KeepOnScreen draws on the functions above it for the available
 * area, the largest client size and the frame. FittedSize is arithmetic on sizes alone and touches
 * no window.
 */
#include "window/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quintaro::shell {
namespace {

// Before the desktop has framed a window its frame is unknown: this leaves room for a common
// title bar and borders.
constexpr QMargins kUnknownFrame(8, 40, 8, 8);

// An empty rectangle means no screen was found; the callers then set no limit.
QRect AvailableArea(const QWidget &window) {
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QMargins FrameAllowance(const QWidget &window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // A shown window with equal rectangles has no frame; a hidden one gets the guess.
    if (!window.isVisible() || frame == client)
        return window.isVisible() ? QMargins() : kUnknownFrame;
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QSize LargestClientSize(const QWidget &window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = FrameAllowance(window);
    return area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
}

QSize FittedSize(QSize size, QSize bound, bool keepProportions) {
    if (size.width() <= bound.width() && size.height() <= bound.height())
        return size;
    if (!keepProportions)
        return size.boundedTo(bound);
    // 800 x 600 within 400 x 400 becomes 400 x 300; a thin side never drops to 0.
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void KeepOnScreen(QWidget &window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty() || window.isMaximized() || window.isFullScreen())
        return;
    // Shrunk before it is placed, as the clamping needs the final size.
    const QSize largest = LargestClientSize(window);
    if (window.width() > largest.width() || window.height() > largest.height())
        window.resize(window.size().boundedTo(largest));
    const QMargins frame = FrameAllowance(window);
    // pos() is the frame's top left corner for a top-level window.
    const QRect framed(window.pos(), window.size().grownBy(frame));
    // With an area 1920 wide from 0 and a frame 800 wide, left may go up to 1120. The inner max
    // keeps the bounds in order when the frame is wider than the area.
    const int left = std::clamp(framed.left(), area.left(),
                                std::max(area.left(), area.right() + 1 - framed.width()));
    const int top = std::clamp(framed.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - framed.height()));
    if (QPoint(left, top) != window.pos())
        window.move(left, top);
}

} // namespace quintaro::shell
