#pragma once
// What the program paints, for the desktop benchmark's yardstick: with QUINTARO_REPORT_PAINTS
// set in the environment, every paint of a shown window prints "paint X,Y,W,H ..." on standard
// output, the rectangles painted in the window's coordinates, so that a bare program can
// repaint the same area. Without the variable it does nothing.
namespace quintaro::shell {

void ReportPaintsIfAsked();

} // namespace quintaro::shell
