#include "window/model_font.h"

#include <QFontMetrics>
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

QFont FittedFont(QFont font, const QSize &box, const QString &text) {
    while (font.pixelSize() > kSmallestFittedPixels && !TextFits(font, box, text, kFittedTextFlags))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QColor ToQColor(int64_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QString ToDisplayText(const std::string &caption) {
    QString text = QString::fromStdString(caption);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

} // namespace quintaro::shell
