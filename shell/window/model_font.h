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

// A widget's font at a scale (a window drawn at the table's scale), in points or pixels as
// the font is given.
QFont FontAtScale(QFont font, qreal scale);

// The flags of a label whose text fits its box: wrapped at words, centred both ways.
constexpr int kFittedTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
// The smallest size a fitted text goes down to, in pixels: still read at a glance.
constexpr int kSmallestFittedPixels = 11;
// font, made smaller a pixel at a time until text fits box; the smallest size when nothing
// does.
QFont FittedFont(QFont font, const QSize &box, const QString &text);
// Whether text in font needs no more than box.
bool TextFits(const QFont &font, const QSize &box, const QString &text, int flags);

// &HBBGGRR as a colour.
QColor ToQColor(int64_t bgr);

// A caption as Qt shows it: carriage returns are line breaks.
QString ToDisplayText(const std::string &caption);

} // namespace quintaro::shell
