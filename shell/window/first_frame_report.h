#pragma once
// For start-up measurements: with QUINTARO_REPORT_FIRST_FRAME set in the environment, the
// program prints "first-frame NS" on standard output once its first window has been drawn,
// NS being the monotonic clock in nanoseconds, so that a script that noted the clock before
// starting the program knows how long the start took. Without the variable it does nothing.
namespace quintaro::shell {

void ReportFirstFrameIfAsked();

} // namespace quintaro::shell
