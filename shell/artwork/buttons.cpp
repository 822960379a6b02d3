// Table buttons: glossy bars, discs and ovals with lettering, the play button, the HOLD bars.
// The lettering is drawn apart from the button, so that the words can come in the player's
// language over a blank button.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

namespace {

// A bevelled, glossy body: darker rim, gradient face, white sheen on top.
void drawGlossyBody(QPainter &painter, const QPainterPath &shape, const QColor &colour) {
    // One colour yields the whole body: the rim has its brightness divided by 2.1, the face runs
    // from 1.35 times as bright down to a division by 1.25. The sheen must come last, or the face
    // would cover it.
    const QRectF box = shape.boundingRect();
    painter.setPen(QPen(colour.darker(210), 1));
    painter.setBrush(verticalGradient(box, colour.lighter(135), colour.darker(125)));
    painter.drawPath(shape);
    drawSheen(painter, shape, 0.42);
}

QPainterPath centredCircle(QSize size, qreal margin) {
    // The shorter side sets the diameter and the circle is centred on the longer one: 27 x 24 with
    // a margin of 0.5 gives a circle of 23 at (2, 0.5). Circles of the same size but different
    // margins therefore share a centre.
    const qreal diameter = qMin(size.width(), size.height()) - 2 * margin;
    QPainterPath circle;
    circle.addEllipse(
        QRectF((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter));
    return circle;
}

// A chrome ring around a round button.
void drawChromeRing(QPainter &painter, const QPainterPath &circle) {
    // This fills a whole disc, not a hollow ring. The button's face has to be painted over it
    // afterwards, with a larger margin, and the ring is what stays uncovered.
    const QRectF box = circle.boundingRect();
    QLinearGradient chrome(box.topLeft(), box.bottomRight());
    chrome.setColorAt(0, QColor(0xf4, 0xf4, 0xf4));
    chrome.setColorAt(0.5, QColor(0x8e, 0x92, 0x98));
    chrome.setColorAt(1, QColor(0x40, 0x44, 0x4a));
    painter.setPen(QPen(QColor(0x20, 0x22, 0x26), 0.8));
    painter.setBrush(chrome);
    painter.drawPath(circle);
}

// Coloured letters with a dark outline that stays thin on small letters, so they stay open.
Lettering letteringIn(const QColor &ink, qreal capHeight) {
    // The outline is 0.16 of the letter height, kept between 0.7 and 1.6: a height of 5 gives 0.8,
    // a height of 3 would give 0.48 and is raised to 0.7, and from 10 upwards it stays at 1.6.
    return {QBrush(ink), QColor(0, 0, 0, 170), qBound(0.7, capHeight * 0.16, 1.6),
            QColor(0, 0, 0, 90)};
}

QRectF innerBox(QSizeF size) {
    // The same inset as the bodies of the bars and the oval, so the words are centred on the shape
    // they belong to.
    return QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

// Like the other lettering functions, this paints nothing: it returns font, box, height, colours
// and text for drawLettering. The size must be the logical size the blank picture was drawn at, or
// the words miss the body.
ButtonWords holdBarLettering(QSizeF size, bool lit, const QString &text) {
    const QRectF box = innerBox(size).adjusted(8, 0, -8, 0);
    const qreal capHeight = size.height() * 0.55;
    // A lit bar is bright green and takes dark letters with a pale edge. An unlit one gets muted
    // letters without an edge, so that it stays in the background.
    if (lit)
        return {plainFont(),
                box,
                capHeight,
                {QBrush(QColor(0x0a, 0x2e, 0x0c)), QColor(255, 255, 255, 110), 1.2},
                text};
    return {plainFont(), box, capHeight, {QBrush(QColor(0x5e, 0x78, 0x62))}, text};
}

ButtonWords barLettering(QSizeF size, const QString &text, const QColor &ink) {
    const qreal capHeight = size.height() * 0.5;
    return {playfulFont(), innerBox(size).adjusted(5, 0, -5, 0), capHeight,
            letteringIn(ink, capHeight), text};
}

ButtonWords arrowLettering(QSizeF size, bool up, const QString &text) {
    // The words go on the shaft, not the head. The fractions 0.22, 0.56 and 0.46 repeat the
    // outline in drawArrow and must change with it; for the down arrow the shaft is the upper 54 %
    // of the height.
    const qreal w = size.width(), h = size.height();
    const QRectF stem = up ? QRectF(w * 0.22, h * 0.46, w * 0.56, h * 0.54)
                           : QRectF(w * 0.22, 0, w * 0.56, h * 0.54);
    const qreal capHeight = h * 0.3;
    return {playfulFont(), stem.adjusted(2, 1, -2, -1), capHeight,
            letteringIn(QColor(0xff, 0xf3, 0x8a), capHeight), text};
}

ButtonWords discLettering(QSizeF size, const QString &text, const QColor &ink) {
    // The margin of 2.8 is that of the face in drawDisc, and the two must stay equal. At 27 x 24
    // the face is 24 - 5.6 = 18.4 across, so a single sign is 7.7 high and a word of three letters
    // 6.3.
    const qreal diameter = qMin(size.width(), size.height()) - 2 * 2.8;
    const QRectF face((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter,
                      diameter);
    // Longer words get smaller letters, and are narrowed to fit as well.
    const qreal capHeight = face.height() * (text.size() > 2 ? 0.34 : 0.42);
    return {playfulFont(), face.adjusted(2.5, 0, -2.5, 0), capHeight, letteringIn(ink, capHeight),
            text};
}

ButtonWords ovalLettering(QSizeF size, const QString &text) {
    // The box is a rectangle inside a curved shape, so 8 pixels at each side keep the first and
    // last letters away from the narrowing ends.
    return {playfulFont(),
            innerBox(size).adjusted(8, 0, -8, 0),
            size.height() * 0.5,
            {QBrush(Qt::white), QColor(0, 0, 0, 150), 1.2},
            text};
}

QImage drawHoldBar(QSize size, bool lit, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath bar;
    bar.addRoundedRect(box, 5, 5);
    // Only the colour of the body tells lit from unlit here; the word comes from holdBarLettering,
    // which must be given the same state.
    const QColor body = lit ? QColor(0x3c, 0xe8, 0x3a) : QColor(0x24, 0x3a, 0x2a);
    drawGlossyBody(painter, bar, body);
    return canvas;
}

QImage drawPlayButton(QSize size, bool lit, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QPainterPath ring = centredCircle(size, 0.5);
    drawChromeRing(painter, ring);
    // The margins of 0.5 and 4.5 leave 4 pixels of chrome showing around the dome.
    const QPainterPath dome = centredCircle(size, 4.5);
    const QRectF box = dome.boundingRect();
    const QColor colour = lit ? QColor(0xff, 0x4a, 0x1c) : QColor(0x8c, 0x8e, 0x90);
    // The glow sits above the middle, as if lit from above. The bottom of the dome is 0.5 + 0.15 =
    // 0.65 of its width away, past the radius of 0.62, so it gets the full dark colour, while the
    // top, at 0.35, stays lighter than the base colour.
    QRadialGradient glow(box.center() - QPointF(0, box.height() * 0.15), box.width() * 0.62);
    glow.setColorAt(0, colour.lighter(lit ? 150 : 125));
    glow.setColorAt(0.7, colour);
    glow.setColorAt(1, colour.darker(150));
    painter.setPen(QPen(colour.darker(200), 0.8));
    painter.setBrush(glow);
    painter.drawPath(dome);
    drawSheen(painter, dome, 0.5);

    // A play triangle, slightly right of centre so that it looks centred.
    const QPointF c = box.center() + QPointF(box.width() * 0.05, 0);
    // The tip lies r to the right of c and the back edge 0.6 r to the left. In a dome 50 wide, r
    // is 12 and c is 2.5 off centre, so the triangle runs from -4.7 to 14.5.
    const qreal r = box.width() * 0.24;
    QPainterPath triangle;
    triangle.moveTo(c + QPointF(r, 0));
    triangle.lineTo(c + QPointF(-r * 0.6, -r * 0.95));
    triangle.lineTo(c + QPointF(-r * 0.6, r * 0.95));
    triangle.closeSubpath();
    painter.setPen(QPen(colour.darker(180), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(lit ? QColor(0xff, 0xf4, 0xd0) : QColor(0xd8, 0xda, 0xdc));
    painter.drawPath(triangle);
    return canvas;
}

QImage drawBar(QSize size, const QColor &colour, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath bar;
    bar.addRoundedRect(box, 6, 6);
    drawGlossyBody(painter, bar, colour);
    // A faint inner line along the rim. Its corner radius is the outer 6 less the inset of 1.5,
    // which keeps the two curves parallel.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 4.5, 4.5);
    return canvas;
}

QImage drawArrow(QSize size, bool up, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const qreal w = size.width(), h = size.height();
    // Drawn pointing up, then mirrored for the down arrow.
    QPainterPath arrow;
    // Runs clockwise from the tip. The 0.6 left free at the edges holds the outer half of the 1
    // pixel pen.
    arrow.moveTo(w / 2, 0.6);
    arrow.lineTo(w - 0.6, h * 0.46);
    arrow.lineTo(w * 0.78, h * 0.46);
    arrow.lineTo(w * 0.78, h - 0.6);
    arrow.lineTo(w * 0.22, h - 0.6);
    arrow.lineTo(w * 0.22, h * 0.46);
    arrow.lineTo(0.6, h * 0.46);
    arrow.closeSubpath();
    if (!up) {
        // Maps y to h - y, so the tip moves from 0.6 to h - 0.6. Mirroring the path before it is
        // painted, rather than the picture, keeps the light end of the gradient and the sheen at
        // the top of both arrows.
        arrow = QTransform(1, 0, 0, -1, 0, h).map(arrow);
    }
    // The round join matters at the tip: a mitred one would reach beyond the margin of 0.6 and be
    // cut off.
    painter.setPen(QPen(QColor(0x0c, 0x24, 0x6a), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(
        verticalGradient(arrow.boundingRect(), QColor(0x6a, 0xa8, 0xff), QColor(0x17, 0x48, 0xb8)));
    painter.drawPath(arrow);
    drawSheen(painter, arrow, 0.35);
    return canvas;
}

QImage drawDisc(QSize size, const QString &text, const QColor &colour, const QColor &ink,
                qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    // The ring has to precede the face, which covers all but its outer 2.3 pixels.
    drawChromeRing(painter, centredCircle(size, 0.5));
    const QPainterPath face = centredCircle(size, 2.8);
    const QRectF box = face.boundingRect();
    QRadialGradient glow(box.center() - QPointF(0, box.height() * 0.18), box.width() * 0.6);
    glow.setColorAt(0, colour.lighter(150));
    glow.setColorAt(0.75, colour);
    glow.setColorAt(1, colour.darker(160));
    painter.setPen(QPen(colour.darker(220), 0.6));
    painter.setBrush(glow);
    painter.drawPath(face);
    drawSheen(painter, face, 0.45);
    // An empty text leaves the disc blank for words added later. Otherwise the text goes through
    // discLettering, so both ways place it alike.
    if (!text.isEmpty())
        drawLettering(painter, discLettering(size, text, ink));
    return canvas;
}

QImage drawOval(QSize size, const QColor &colour, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath oval;
    oval.addEllipse(box);
    drawGlossyBody(painter, oval, colour);
    return canvas;
}

QImage drawHeartbeatSign(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF box = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0xd8, 0xae, 0x44), 1));
    painter.setBrush(verticalGradient(box, QColor(0x2c, 0x9a, 0x4a), QColor(0x0c, 0x4a, 0x1e)));
    painter.drawRoundedRect(box, 4, 4);

    // A pulse line running through the heart.
    const qreal mid = box.top() + box.height() * 0.4;
    QPainterPath pulse;
    pulse.moveTo(box.left() + 2, mid);
    pulse.lineTo(box.left() + 9, mid);
    // The spike uses fixed distances from the left edge, 9 to 15.5, while the heart is placed from
    // the centre, so on a narrower sign the heart would cover the spike.
    pulse.lineTo(box.left() + 11, mid - 5);
    pulse.lineTo(box.left() + 13.5, mid + 5);
    pulse.lineTo(box.left() + 15.5, mid);
    pulse.lineTo(box.right() - 2, mid);
    painter.setPen(
        QPen(QColor(0xb8, 0xff, 0xb0, 200), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pulse);

    // Drawn after the pulse, so that the heart hides the middle of the line and the pulse seems to
    // pass behind it.
    const QRectF heartBox(box.center().x() - 8, box.top() + 2.5, 16, 15);
    const QPainterPath heart = suitPath(Suit::Hearts, heartBox);
    painter.setPen(QPen(QColor(0x60, 0x06, 0x10), 0.8));
    // The bright spot is 2 pixels up and left of the heart's middle. The radius of 10 is in pixels
    // and suits the heart's fixed size of 16 x 15, whatever the size of the sign.
    QRadialGradient red(heartBox.center() - QPointF(2, 2), 10);
    red.setColorAt(0, QColor(0xff, 0x6a, 0x70));
    red.setColorAt(1, QColor(0xc0, 0x0c, 0x20));
    painter.setBrush(red);
    painter.drawPath(heart);
    const QRectF label(box.left() + 2, box.bottom() - 10, box.width() - 4, 9);
    // This word is part of the picture itself, unlike those of the blank buttons, so it stays the
    // same in every language.
    drawLettering(painter, textPath(QStringLiteral("Heartbeat"), playfulFont(), label, 5.2),
                  {QBrush(QColor(0xff, 0xf0, 0x80)), QColor(0, 0, 0, 150), 1.0});
    return canvas;
}

} // namespace quintaro::artwork
