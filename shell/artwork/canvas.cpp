/*
 * Sets up the transparent canvases and painters that the card and chip renderers draw on, and
 * turns words into vector shapes. A text becomes a glyph outline at 100 px, is measured against a
 * capital H, then scaled and centred into its box; drawing paints shadow, outline and fill from
 * that one path. The measuring step is shared with the fit query, so the reported fit is the one
 * the drawing uses. Painting helpers that change the painter's state restore it, except
 * beginPainting, whose settings are meant to last.
 */
#include "canvas.h"

#include <QFontDatabase>
#include <QLinearGradient>

namespace quintaro::artwork {

namespace {

// Looks the family up first, so an absent font leads to the named sans serif and not to whatever
// the system would substitute.
QFont fontOrFallback(const QString &family, bool bold) {
    QFont font(QFontDatabase::hasFamily(family) ? family : QStringLiteral("Sans Serif"));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    // Outlines are taken at a large size and scaled, so hinting would only distort them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(100);
    return font;
}

} // namespace

QImage newCanvas(QSizeF logicalSize, qreal dpr) {
    // Rounds each side to whole device pixels and keeps at least one, since an image with a zero
    // side would be null and could not be painted on. A width of 125 at a ratio of 1.5 gives
    // 187.5, rounded to 188.
    const QSize pixels(qMax(1, qRound(logicalSize.width() * dpr)),
                       qMax(1, qRound(logicalSize.height() * dpr)));
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio stored in the image, a painter on it works in logical units and Qt scales up
    // to the device pixels.
    canvas.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is blended
    // onto it.
    canvas.fill(Qt::transparent);
    return canvas;
}

void beginPainting(QPainter &painter, QImage &canvas) {
    painter.begin(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont playfulFont(bool bold) {
    return fontOrFallback(QStringLiteral("Comic Neue"), bold);
}

QFont plainFont(bool bold) {
    return fontOrFallback(QStringLiteral("Liberation Sans"), bold);
}

namespace {

// The text's outline at 100 px and the height of its capitals there.
struct Glyphs {
    QPainterPath path;
    qreal capHeight = 0;
};

Glyphs bigGlyphs(const QString &text, const QFont &font) {
    QFont big = font;
    big.setPixelSize(100);
    Glyphs glyphs;
    glyphs.path.addText(0, 0, big, text);
    // The letter H has a flat top and foot and no descender, so its ink height serves as the cap
    // height whatever the text itself contains.
    QPainterPath capital;
    capital.addText(0, 0, big, QStringLiteral("H"));
    glyphs.capHeight = capital.boundingRect().height();
    return glyphs;
}

// The share of the width at full size that fits the box's width (at most 1).
qreal widthFit(const Glyphs &glyphs, const QRectF &box, qreal height) {
    const qreal width = glyphs.path.boundingRect().width() * height / glyphs.capHeight;
    return width <= 0 ? 1 : qMin(1.0, box.width() / width);
}

} // namespace

QPainterPath textPath(const QString &text, const QFont &font, const QRectF &box, qreal height) {
    const Glyphs glyphs = bigGlyphs(text, font);
    const QRectF ink = glyphs.path.boundingRect();
    // Blank text has no ink to scale or centre, so its path goes back as it is.
    if (ink.isEmpty()) {
        return glyphs.path;
    }
    // Scale by the height of the capitals so that texts of one size line up.
    qreal scaleY = height / glyphs.capHeight;
    qreal scaleX = scaleY;
    const qreal fit = widthFit(glyphs, box, height);
    if (fit < 1) {
        // Narrow the letters down to 80 %; beyond that shrink them so they are not crushed.
        constexpr qreal kNarrowest = 0.8;
        // A fit of 0.9 narrows the width to 0.9 and keeps the full height, as 0.9 / 0.8 is above
        // 1. A fit of 0.6 gives width 0.6 and height 0.75, so the letters keep 80 % of their
        // normal proportions.
        scaleX *= fit;
        scaleY *= qMin(1.0, fit / kNarrowest);
    }
    // QTransform applies the last call first: the ink's centre moves to the origin, is scaled
    // there, and then moves to the centre of the box.
    QTransform toBox;
    toBox.translate(box.center().x(), box.center().y());
    toBox.scale(scaleX, scaleY);
    toBox.translate(-ink.center().x(), -ink.center().y());
    return toBox.map(glyphs.path);
}

void drawLettering(QPainter &painter, const ButtonWords &words) {
    drawLettering(painter, textPath(words.text, words.font, words.box, words.capHeight),
                  words.style);
}

qreal letteringFit(const ButtonWords &words) {
    return widthFit(bigGlyphs(words.text, words.font), words.box, words.capHeight);
}

void drawLettering(QPainter &painter, const QPainterPath &glyphs, const Lettering &style) {
    painter.save();
    if (style.shadow.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.shadow);
        painter.drawPath(glyphs.translated(style.shadowOffset));
    }
    if (style.outlineWidth > 0 && style.outline.alpha() > 0) {
        painter.setPen(
            QPen(style.outline, style.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(glyphs);
    }
    // The fill comes after the stroke and covers its inner half, so with an opaque fill only half
    // of outlineWidth shows, outside the letters.
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.fill);
    painter.drawPath(glyphs);
    painter.restore();
}

QLinearGradient verticalGradient(const QRectF &box, const QColor &top, const QColor &bottom) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void drawSheen(QPainter &painter, const QPainterPath &shape, qreal strength) {
    const QRectF box = shape.boundingRect();
    QPainterPath upper;
    upper.addEllipse(QRectF(box.left() + box.width() * 0.08, box.top() + box.height() * 0.04,
                            box.width() * 0.84, box.height() * 0.55));
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.6));
    sheen.setColorAt(0, QColor(255, 255, 255, qRound(255 * strength)));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    // The ellipse is cut to the shape so that the gloss cannot spill past its edge. The gradient
    // fades out at 60 % of the height, just below the ellipse's end at 59 %, so no hard lower edge
    // appears.
    painter.drawPath(upper.intersected(shape));
    painter.restore();
}

} // namespace quintaro::artwork
