/*
 * Turns the model's fonts, colours and captions into Qt's and shrinks a font until its text fits a
 * box. ToQFont sets a pixel size whenever the model gives points, and FittedFont steps that size
 * down with TextFits and then LinesWhole. Apart from the substitutions, which hold for the whole
 * process, no state is kept between calls.
 */
#include "window/model_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace quintaro::shell {

void InstallFontSubstitutions() {
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

QFont ToQFont(const Font &font, const QFont &fallback) {
    QFont result = fallback;
    if (!font.face.empty())
        result.setFamily(QString::fromStdString(font.face));
    // 8.25 points become 11 pixels and 7 points become 9; zero points leave the fallback's size.
    if (font.points > 0)
        result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

bool TextFits(const QFont &font, const QSize &box, const QString &text, int flags) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

namespace {

// Whether every written line of text fits the width on one line.
bool LinesWhole(const QFont &font, int width, const QString &text) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
        return metrics.horizontalAdvance(line) <= width;
    });
}

} // namespace

QFont FittedFont(QFont font, const QSize &box, const QString &text) {
    // Needs a font sized in pixels: pixelSize() is -1 for one sized in points, which comes back
    // unshrunk.
    while (font.pixelSize() > kSmallestFittedPixels && !TextFits(font, box, text, kFittedTextFlags))
        font.setPixelSize(font.pixelSize() - 1);
    // Written lines stay whole where a little smaller letters allow it: a wrapped line would
    // leave a word alone under it.
    if (text.contains(QLatin1Char('\n')) && !LinesWhole(font, box.width(), text)) {
        QFont whole = font;
        // At most a fifth is given up: 20 pixels may go down to 16, while 12 stops at 11. If a
        // line is still too wide there, the larger, wrapping font is returned.
        const int smallest = std::max(kSmallestFittedPixels, font.pixelSize() * 4 / 5);
        while (whole.pixelSize() > smallest && !LinesWhole(whole, box.width(), text))
            whole.setPixelSize(whole.pixelSize() - 1);
        if (LinesWhole(whole, box.width(), text))
            return whole;
    }
    return font;
}

QFont FontAtScale(QFont font, qreal scale) {
    // A QFont holds points or pixels, and the other getter returns -1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

// Red is the low byte, so 0xFF0000 is pure blue.
QColor ToQColor(int64_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QString ToDisplayText(const std::string &caption) {
    QString text = QString::fromStdString(caption);
    // Pairs go first, or each would end up as two line breaks.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

} // namespace quintaro::shell
