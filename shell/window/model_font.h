#pragma once
// The model's fonts as Qt fonts.
#include "model/control.h"

#include <QColor>
#include <QFont>

namespace quintaro::shell {

// The faces the table was designed with stand for free faces of the same kind: a rounded
// hand-lettering face for the messages, a plain sans-serif for the rest.
void InstallFontSubstitutions();

// Point sizes are those of a 96 dpi screen; the font gets the same size in logical pixels,
// so the text fits its label on every screen.
QFont ToQFont(const Font &font, const QFont &fallback);

// &HBBGGRR as a colour.
QColor ToQColor(int64_t bgr);

// A caption as Qt shows it: carriage returns are line breaks.
QString ToDisplayText(const std::string &caption);

} // namespace quintaro::shell
