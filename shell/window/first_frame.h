#pragma once
// What waits for the first window to be on the screen: loading what the first frame does not
// need, and the start-up measurement.
#include <functional>

class QObject;

namespace quintaro::shell {

// Runs then on the event loop's turn after the first top-level window has been painted and
// put on the screen, or after latestMs without one (the game started in the tray); at once
// on the next turn when that frame is already on the screen. What waits for the same frame
// runs in the order it was asked for. With a context, then is dropped once the context has
// been destroyed.
void AfterFirstFrame(std::function<void()> then, int latestMs, const QObject *context = nullptr);

// The same for the table drawn for real (its first frame may be a picture kept from an earlier
// start): then runs on the event loop's turn after TableDrawn, or after latestMs without it.
void AfterTableDrawn(std::function<void()> then, int latestMs);
// The table has been painted for real for the first time.
void TableDrawn();

// With QUINTARO_REPORT_FIRST_FRAME set in the environment, the program prints
// "first-frame NS CPU" on standard output once its first window has been drawn, NS being the
// monotonic clock in nanoseconds, so that a script that noted the clock before starting the
// program knows how long the start took, and CPU the processor time the program has used so
// far, in nanoseconds, which other programs on a busy machine do not change; and
// "table-drawn NS CPU" the same way once the table has been drawn for real. Without the
// variable it does nothing.
void ReportFirstFrameIfAsked();

} // namespace quintaro::shell
