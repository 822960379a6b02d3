#pragma once
// Windows that stay on the screen: never larger than the screen's available area, never partly
// outside it, whatever the desktop's scale.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace quintaro::shell {

// The frame the desktop puts around a window: the window's own once it is shown, before that
// room for a title bar and borders.
QMargins FrameAllowance(const QWidget &window);

// The largest client size a window may take on its screen.
QSize LargestClientSize(const QWidget &window);

// size made to fit within bound; with keepProportions both sides shrink by the same factor.
QSize FittedSize(QSize size, QSize bound, bool keepProportions);

// Shrinks the window to its largest client size where it is larger, then moves it so that its
// frame lies wholly on its screen's available area.
void KeepOnScreen(QWidget &window);

} // namespace quintaro::shell
