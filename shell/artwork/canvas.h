#pragma once
// Shared drawing kit of the pictures: a canvas at a device pixel ratio, the two fonts, and
// lettering made from glyph outlines so that it scales like the rest of the vector drawing.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace quintaro::artwork {

// A transparent image of the given logical size whose pixels cover it at `dpr`.
QImage newCanvas(QSizeF logicalSize, qreal dpr);

// A painter on the canvas with antialiasing on; it draws in logical pixels.
void beginPainting(QPainter &painter, QImage &canvas);

// "Comic Neue" (or the system's sans) for playful lettering; "Liberation Sans" for plain text.
QFont playfulFont(bool bold = true);
QFont plainFont(bool bold = true);

// The outline of `text` with its glyphs `height` pixels tall (cap height of the text's own
// glyphs), centred in `box` and narrowed to fit its width when it is too wide.
QPainterPath textPath(const QString &text, const QFont &font, const QRectF &box, qreal height);

// Lettering: a soft dark shadow, the outline stroked in `outline`, the glyphs filled with `fill`.
struct Lettering {
    QBrush fill;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
    QColor shadow = Qt::transparent;
    QPointF shadowOffset = {0.6, 0.8};
};
void drawLettering(QPainter &painter, const QPainterPath &glyphs, const Lettering &style);

// Words to letter: `text` in `font` with capitals `capHeight` tall, centred in `box`.
struct ButtonWords {
    QFont font;
    QRectF box;
    qreal capHeight = 0;
    Lettering style;
    QString text;
};
void drawLettering(QPainter &painter, const ButtonWords &words);
// The share of the full size the words keep to fit their box: 1 when they fit as they are,
// below that when they are narrowed (and past 80 % also made smaller).
qreal letteringFit(const ButtonWords &words);

// A vertical gradient over `box` from `top` to `bottom`.
QLinearGradient verticalGradient(const QRectF &box, const QColor &top, const QColor &bottom);

// A glossy highlight: a white sheen over the upper part of `shape`.
void drawSheen(QPainter &painter, const QPainterPath &shape, qreal strength = 0.45);

} // namespace quintaro::artwork
