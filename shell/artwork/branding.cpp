// The pictures that carry the product's name: the logo on the table, the About window's
// background and the program icon.
#include "canvas.h"
#include "pictures.h"

namespace quintaro::artwork {

namespace {

// Composes each picture from vector shapes in logical pixels, on a canvas that carries the pixel
// ratio. The logo and the About background share the gold title, and the About background and the
// icon share the felt. Later shapes cover earlier ones, so the order of the drawing calls decides
// what lies on top. drawIcon only sets up a canvas and a scale, then leaves the drawing to
// paintIcon, which works in a fixed square of 64 units.
const QString kProductName = QStringLiteral("Quintaro");
const QColor kGold(0xf2, 0xc2, 0x4a);

// The two middle stops lie close together, so the gold turns from light to dark within a tenth of
// the height, which reads as a reflection on metal.
QLinearGradient goldGradient(const QRectF &box) {
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0, QColor(0xff, 0xf2, 0xb0));
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(0.55, QColor(0xc8, 0x8c, 0x1c));
    gold.setColorAt(1, QColor(0xf6, 0xd0, 0x60));
    return gold;
}

void drawGoldTitle(QPainter &painter, const QRectF &box, qreal capHeight, qreal outline) {
    // The gradient is laid over the letters' own bounds rather than over box, which may be taller,
    // so that the letters show its whole run of colours. The offset at the end grows with the
    // outline: 2.2 gives (1.54, 2.2).
    const QPainterPath title = textPath(kProductName, playfulFont(), box, capHeight);
    drawLettering(painter, title,
                  {QBrush(goldGradient(title.boundingRect())), QColor(0x3a, 0x1c, 0x04), outline,
                   QColor(0, 0, 0, 120), QPointF(outline * 0.7, outline)});
}

QRadialGradient feltGradient(const QRectF &box) {
    // The radius follows the width alone. On the icon's tile of 62 it is 43.4, and the corners,
    // 43.8 away, just reach the darkest green.
    QRadialGradient felt(box.center(), box.width() * 0.7);
    felt.setColorAt(0, QColor(0x2e, 0x94, 0x4c));
    felt.setColorAt(1, QColor(0x0c, 0x40, 0x1e));
    return felt;
}

// A card face drawn straight at the scale and pixel ratio it will be shown at.
void drawCardAt(QPainter &painter, Suit suit, int rank, const QPointF &pivot, qreal angle,
                qreal width, qreal dpr) {
    const QSize cardSize(125, 177);
    // The face keeps its 125 x 177 layout and only its pixel ratio changes. A width of 58 gives a
    // scale of 0.464, so at dpr 2 the card is drawn at 0.928, 116 real pixels across, just what
    // the screen will show. The factor 1.416 below is 177 / 125.
    const qreal scale = width / cardSize.width();
    const QImage card = drawCardFace(cardSize, suit, rank, dpr * scale);
    painter.save();
    // Moving first and turning second makes the pivot the centre of the turn. In the other order
    // the pivot itself would swing round the painter's origin.
    painter.translate(pivot);
    painter.rotate(angle);
    // The pivot lies well below the card, so that the fan opens like a hand of cards.
    const QRectF place(-width / 2, -width * 1.416 - 40, width, width * 1.416);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(place.translated(1.5, 2), 4, 4);
    painter.drawImage(place, card);
    painter.restore();
}

} // namespace

QImage drawMakerLogo(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    // The inset of half a pixel keeps the whole of the 1 pixel rim on the canvas; on the very edge
    // its outer half would be cut off.
    const QRectF box = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(kGold, 1));
    painter.setBrush(verticalGradient(box, QColor(0x2a, 0x22, 0x20), QColor(0x0a, 0x08, 0x08)));
    painter.drawRoundedRect(box, 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd8, 0x1c, 0x30));
    painter.drawPath(suitPath(Suit::Hearts, QRectF(5, box.center().y() - 4.5, 8, 9)));
    painter.setBrush(QColor(0xf0, 0xee, 0xe8));
    painter.drawPath(
        suitPath(Suit::Spades, QRectF(box.right() - 13, box.center().y() - 4.5, 8, 9)));
    // The 15 pixels left free at each side clear the two suit signs, which end 13 pixels from the
    // left edge of the picture and start 13 from the right edge of box.
    drawGoldTitle(painter, box.adjusted(15, 2, -15, -2), 14, 1.4);
    return canvas;
}

QImage drawAboutBackground(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    canvas.fill(Qt::white);
    QPainter painter;
    beginPainting(painter, canvas);
    // The picture takes the upper part; the labels and the button lie on white below it.
    const QRectF picture(4, 4, size.width() - 8, 208);
    painter.setPen(QPen(kGold.darker(130), 2));
    painter.setBrush(feltGradient(picture));
    painter.drawRoundedRect(picture, 10, 10);
    painter.setPen(QPen(QColor(0xff, 0xe8, 0xa0, 120), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(picture.adjusted(4, 4, -4, -4), 7, 7);

    drawGoldTitle(painter, QRectF(picture.left(), 14, picture.width(), 40), 30, 2.2);
    // The line under the title is lettered apart (aboutSubtitleLettering), in the pack's words.

    // A fan of the five best cards there are, between two piles of chips.
    const QPointF pivot(picture.center().x(), 222);
    const int ranks[] = {10, 11, 12, 13, 1};
    for (int i = 0; i < 5; ++i) {
        drawCardAt(painter, Suit::Hearts, ranks[i], pivot, -24 + 12 * i, 58, dpr);
    }
    const QImage chip = drawRoundChip(QSize(35, 38), 100, dpr);
    const QImage plaque = drawPlaque(QSize(65, 35), 1000, dpr);
    for (int k = 0; k < 4; ++k) {
        painter.drawImage(QPointF(14 - 1.5 * k, 164 - 3.5 * k), chip);
        painter.drawImage(QPointF(168 - 1.5 * k, 170 - 3.5 * k), plaque);
    }
    return canvas;
}

ButtonWords aboutSubtitleLettering(QSizeF size, const QString &text) {
    return {playfulFont(false),
            QRectF(4, 56, size.width() - 8, 14),
            8,
            {QBrush(QColor(0xf4, 0xf0, 0xe0))},
            text};
}

QImage drawIcon(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    // Fits the 64 unit drawing to the size asked for: a 16 pixel icon is drawn at a quarter. Line
    // widths shrink along with the shapes.
    painter.scale(size.width() / 64.0, size.height() / 64.0);
    paintIcon(painter);
    return canvas;
}

QPainterPath symbolicIconShape() {
    // The cards of the icon, larger and closer to fill a panel's few pixels.
    const auto card = [](qreal angle, const QPointF &centre, qreal grow) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(-17, -24, 34, 48).adjusted(-grow, -grow, grow, grow), 5, 5);
        QTransform place;
        place.translate(centre.x(), centre.y());
        place.rotate(angle);
        return place.map(shape);
    };
    const QPointF backCentre(24, 32), frontCentre(40, 33);
    // The back card shows as a ring, parted from the front one by a gap.
    QPainterPath back = card(-16, backCentre, 0).subtracted(card(-16, backCentre, -5));
    back = back.subtracted(card(12, frontCentre, 3.5));
    QTransform heartPlace;
    heartPlace.translate(frontCentre.x(), frontCentre.y());
    heartPlace.rotate(12);
    const QPainterPath heart = heartPlace.map(suitPath(Suit::Hearts, QRectF(-11, -11, 22, 24)));
    return back.united(card(12, frontCentre, 0).subtracted(heart));
}

// Draws from the painter's origin at whatever scale is set, so the caller must scale beforehand.
// The painter's pen and brush are left changed.
void paintIcon(QPainter &painter) {
    const QRectF tile(1, 1, 62, 62);
    painter.setPen(QPen(kGold.darker(120), 2));
    painter.setBrush(feltGradient(tile));
    painter.drawRoundedRect(tile, 12, 12);

    auto card = [&](qreal angle, const QPointF &centre, bool face) {
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        // Centred on the origin, so that each card turns about its own middle, unlike those of the
        // About fan.
        const QRectF shape(-15, -21, 30, 42);
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
        painter.setBrush(face ? QColor(0xfc, 0xfc, 0xf8) : QColor(0x1d, 0x45, 0xa8));
        painter.drawRoundedRect(shape, 4, 4);
        painter.setPen(Qt::NoPen);
        if (face) {
            painter.setBrush(QColor(0xd0, 0x12, 0x2a));
            painter.drawPath(suitPath(Suit::Hearts, QRectF(-11, -11, 22, 24)));
        } else {
            painter.setPen(QPen(QColor(0xf4, 0xf7, 0xff), 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(shape.adjusted(4, 4, -4, -4), 2, 2);
        }
        painter.restore();
    };
    // The card showing its back goes first, so that the heart card overlaps it.
    card(-16, QPointF(25, 32), false);
    card(12, QPointF(38, 33), true);
}

} // namespace quintaro::artwork
