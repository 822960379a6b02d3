#pragma once
// The table's first frame, kept as a picture from an earlier start under a name made of all
// that the frame shows: every control of the table, the window's size and pixel ratio (the
// picture store's folder adds the artwork's version). A start whose table would look exactly
// the same puts that picture on the screen at once, before any font is loaded or picture
// drawn, and draws the table itself right after.
#include "model/form.h"

#include <QSize>
#include <QString>

namespace quintaro::shell {

QString FirstFramePictureName(const Form &form, QSize logicalSize, qreal devicePixelRatio);

} // namespace quintaro::shell
