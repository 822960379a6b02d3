// A simple portrait for each court rank: the king with crown, beard and sceptre, the queen with
// tiara, long hair and a flower, the jack with a feathered cap and a halberd. The figure is
// drawn on a 70 x 74 grid whose bottom edge is the middle of the card.
#include "court_figure.h"

#include "canvas.h"

namespace quintaro::artwork {

namespace {

// Builds the upper half of a court card from overlapping shapes at fixed places on a small grid,
// which drawCourtHalf maps onto the caller's rectangle. The ground comes first, then the corner
// suit, hair, robe, face, headgear and held item, so the order of the calls decides what hides
// what. Rank is compared with 13 and 12, and any other value takes the jack's shapes; suit chooses
// the colours and the symbol. The helpers share only the painter and leave its pen and brush
// changed, so each one sets its own before drawing.
constexpr qreal kGridWidth = 70;
constexpr qreal kGridHeight = 74;
// The figure's axis, one unit right of the grid's middle at 35. The robe (5 to 67), the front
// panel (31 to 41) and the eyes (32.3 and 39.7) are mirrored about it in plain numbers, so
// changing this constant alone would pull the figure apart.
constexpr qreal kHeadX = 36;

const QColor kGold(0xe3, 0xb2, 0x3c);
const QColor kSkin(0xf6, 0xd2, 0xaf);
const QColor kOutline(0x2a, 0x22, 0x20);

struct Palette {
    QColor robe;
    QColor trim;
};

// Only the colour of the suit counts here: hearts and diamonds share one palette, clubs and spades
// the other, with the blue and red roles swapped. The symbols alone tell two suits of a colour
// apart.
Palette paletteFor(Suit suit) {
    if (isRedSuit(suit)) {
        return {QColor(0xbe, 0x1e, 0x34), QColor(0x22, 0x4f, 0xa0)};
    }
    return {QColor(0x22, 0x3f, 0x8c), QColor(0xc2, 0x2a, 0x3a)};
}

// A width of 0 has to become NoPen, because Qt draws a zero-width pen as a hairline. The stroke is
// centred on the path, so the default 0.7 adds 0.35 units outside the shape.
void fill(QPainter &painter, const QPainterPath &path, const QBrush &brush, qreal outline = 0.7) {
    painter.setPen(outline > 0 ? QPen(kOutline, outline) : Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

void drawRobe(QPainter &painter, const Palette &palette, Suit suit, int rank) {
    QPainterPath robe;
    // The hem lies one unit below the grid, at 75, so that its outline does not run along the
    // middle of the card. No clip is set here, so this strip falls outside the caller's rectangle.
    robe.moveTo(5, kGridHeight + 1);
    robe.cubicTo(5, 58, 13, 50, 27, 47);
    robe.lineTo(45, 47);
    robe.cubicTo(59, 50, 67, 58, 67, kGridHeight + 1);
    robe.closeSubpath();
    fill(painter, robe,
         verticalGradient(QRectF(0, 47, 1, 28), palette.robe.lighter(125),
                          palette.robe.darker(115)));

    // Sleeves in the second colour, patterned differently for each rank.
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(palette.trim);
    painter.drawPath(polygon({{5, 74}, {8, 56}, {17, 51}, {17, 74}}));
    painter.drawPath(polygon({{67, 74}, {64, 56}, {55, 51}, {55, 74}}));
    painter.setPen(QPen(kGold, 1.1));
    // The king gets stripes at 57, 63 and 69, the queen at 60, 66 and 72, and the jack four closer
    // ones at 60, 64, 68 and 72. Each rises two units towards the front panel.
    for (qreal y = rank == 13 ? 57 : 60; y < kGridHeight; y += rank == 11 ? 4 : 6) {
        painter.drawLine(QPointF(7, y), QPointF(16, y - 2));
        painter.drawLine(QPointF(65, y), QPointF(56, y - 2));
    }

    // Collar and the golden front panel with the suit on it.
    painter.setBrush(kGold);
    painter.setPen(QPen(kOutline, 0.5));
    painter.drawRect(QRectF(31, 52, 10, 23));
    painter.setPen(QPen(kGold.darker(130), 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath collar;
    collar.moveTo(25, 47.5);
    collar.quadTo(kHeadX, 60, 47, 47.5);
    // Without this the open curve would be filled with gold, as drawPath closes a path implicitly
    // when it fills it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(collar);
    // The second, narrower stroke leaves 0.5 units of the darker gold on either side as a rim.
    painter.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(collar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    painter.drawPath(suitPath(suit, QRectF(32.5, 62, 7, 8)));
}

// Must run before the robe and the face. The queen's hair falls to 51, past the shoulder line at
// 47, and the robe covers its ends. For the others the ellipse is wider than the face by 2 units
// at each side and 3 units higher, which leaves a rim of hair.
void drawHair(QPainter &painter, int rank) {
    if (rank == 12) {
        QPainterPath hair;
        hair.moveTo(24, 30);
        hair.cubicTo(22, 16, 50, 16, 48, 30);
        hair.cubicTo(50, 40, 52, 46, 49, 51);
        hair.lineTo(23, 51);
        hair.cubicTo(20, 46, 22, 40, 24, 30);
        hair.closeSubpath();
        fill(painter, hair, QColor(0xe8, 0xb8, 0x4a), 0.6);
    } else {
        fill(painter, ellipse(kHeadX, 30, 11.5, 12),
             rank == 13 ? QColor(0x9a, 0x8e, 0x86) : QColor(0x5a, 0x38, 0x22), 0.6);
    }
}

void drawFace(QPainter &painter, int rank) {
    // The neck reaches 48, one unit onto the robe, so no gap shows at the shoulder line; the head
    // then covers its top.
    fill(painter, rect(32.5, 40, 7, 8), kSkin, 0.5);
    fill(painter, ellipse(kHeadX, 32, 9.5, 11), kSkin, 0.7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0x9a, 0x8a, 110));
    painter.drawEllipse(QPointF(30.5, 36), 2.2, 1.5);
    painter.drawEllipse(QPointF(41.5, 36), 2.2, 1.5);
    painter.setBrush(kOutline);
    painter.drawEllipse(QPointF(32.3, 31.5), 1.1, 1.3);
    painter.drawEllipse(QPointF(39.7, 31.5), 1.1, 1.3);
    painter.setPen(QPen(kOutline, 0.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(30.5, 28.6), QPointF(33.8, 28.2));
    painter.drawLine(QPointF(38.2, 28.2), QPointF(41.5, 28.6));
    painter.drawLine(QPointF(kHeadX, 32.5), QPointF(35.2, 35.8));
    QPainterPath mouth;
    mouth.moveTo(33.6, 38.4);
    mouth.quadTo(kHeadX, 40.2, 38.4, 38.4);
    painter.setPen(QPen(QColor(0xb0, 0x30, 0x38), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);
    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(26.5, 33);
        beard.quadTo(26, 47, kHeadX, 50);
        beard.quadTo(46, 47, 45.5, 33);
        beard.quadTo(43, 41, 39.5, 40.5);
        // The middle of this curve lies at 39.75, just under the mouth's lowest point at 39.3, so
        // the beard painted afterwards does not hide the mouth.
        beard.quadTo(kHeadX, 39, 32.5, 40.5);
        beard.quadTo(29, 41, 26.5, 33);
        beard.closeSubpath();
        fill(painter, beard, QColor(0xee, 0xea, 0xe2), 0.6);
        painter.setPen(QPen(QColor(0xb8, 0xb0, 0xa4), 0.5));
        painter.drawLine(QPointF(33, 44), QPointF(34, 48));
        painter.drawLine(QPointF(39, 44), QPointF(38, 48));
    }
}

void drawHeadgear(QPainter &painter, const Palette &palette, int rank) {
    const QColor jewel = palette.trim;
    if (rank == 13) {
        const QPainterPath crown =
            polygon({{25, 22}, {24.5, 9}, {30, 15}, {kHeadX, 6}, {42, 15}, {47.5, 9}, {47, 22}});
        fill(painter, crown, verticalGradient(QRectF(0, 6, 1, 16), kGold.lighter(125), kGold));
        fill(painter, rect(25, 19, 22, 4), kGold.darker(110), 0.5);
        painter.setBrush(kGold.lighter(130));
        painter.setPen(QPen(kOutline, 0.4));
        // These repeat the three peaks of the crown polygon and have to move with them.
        for (const QPointF tip : {QPointF(24.5, 9), QPointF(kHeadX, 6), QPointF(47.5, 9)}) {
            painter.drawEllipse(tip, 1.6, 1.6);
        }
        painter.setBrush(jewel);
        painter.drawEllipse(QPointF(kHeadX, 15.5), 2, 2.4);
        painter.setBrush(palette.robe);
        painter.drawEllipse(QPointF(29, 21), 1.2, 1.2);
        painter.drawEllipse(QPointF(43, 21), 1.2, 1.2);
    } else if (rank == 12) {
        const QPainterPath tiara =
            polygon({{27, 22}, {28.5, 15}, {32, 19}, {kHeadX, 11}, {40, 19}, {43.5, 15}, {45, 22}});
        fill(painter, tiara, verticalGradient(QRectF(0, 11, 1, 11), kGold.lighter(125), kGold));
        painter.setBrush(jewel);
        painter.setPen(QPen(kOutline, 0.4));
        painter.drawEllipse(QPointF(kHeadX, 18), 1.8, 2.1);
    } else {
        // The feather comes before the cap, which then covers its root near (44, 20).
        QPainterPath feather;
        feather.moveTo(44, 20);
        feather.cubicTo(50, 16, 54, 8, 62, 4);
        feather.cubicTo(58, 12, 52, 20, 45, 23);
        feather.closeSubpath();
        fill(painter, feather, QColor(0xf4, 0xf1, 0xe8), 0.6);
        QPainterPath cap;
        cap.moveTo(23, 24);
        cap.cubicTo(22, 12, 50, 10, 50, 22);
        cap.quadTo(kHeadX, 26, 23, 24);
        cap.closeSubpath();
        fill(painter, cap,
             verticalGradient(QRectF(0, 11, 1, 14), palette.trim.lighter(130), palette.trim));
        painter.setPen(QPen(kGold, 1.4));
        painter.drawLine(QPointF(24.5, 22.5), QPointF(48.5, 21.5));
    }
}

void drawHand(QPainter &painter, qreal x, qreal y) {
    fill(painter, ellipse(x, y, 3.6, 3.2), kSkin);
}

void drawHeldItem(QPainter &painter, Suit suit, int rank) {
    if (rank == 13) {
        painter.setPen(QPen(kOutline, 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(59, 70), QPointF(59, 24));
        painter.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(59, 70), QPointF(59, 24));
        // The symbol's box is centred on the shaft at x 59 and ends at 25, one unit below the
        // shaft's top, so the two join.
        const QPainterPath tip = suitPath(suit, QRectF(53, 11, 12, 14));
        fill(painter, tip, suitInk(suit), 0.9);
        // In each branch the hand comes last, over the shaft or stem, so that it seems to grip it.
        drawHand(painter, 59, 58);
    } else if (rank == 12) {
        QPainterPath stem;
        stem.moveTo(13, 66);
        stem.cubicTo(11, 50, 16, 40, 13, 28);
        painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(stem);
        fill(painter, ellipse(17, 42, 3.5, 1.8), QColor(0x3f, 0x9a, 0x44), 0.4);
        // Five turns of 72 degrees make the full circle. Each ellipse touches the flower's centre
        // and reaches 6.4 units out; save and restore keep one petal's shift and turn from adding
        // to the next.
        for (int petal = 0; petal < 5; ++petal) {
            painter.save();
            painter.translate(13, 24);
            painter.rotate(petal * 72);
            fill(painter, ellipse(0, -3.2, 2.6, 3.2), QColor(0xe0, 0x3a, 0x5a), 0.4);
            painter.restore();
        }
        fill(painter, ellipse(13, 24, 1.8, 1.8), kGold, 0.4);
        drawHand(painter, 13, 58);
    } else {
        painter.setPen(QPen(kOutline, 2.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 72), QPointF(12, 12));
        painter.setPen(QPen(QColor(0x8a, 0x5a, 0x2c), 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 72), QPointF(12, 12));
        const QPainterPath blade = polygon({{12, 4}, {15, 12}, {21, 14}, {21, 22}, {12, 19}});
        fill(painter, blade,
             verticalGradient(QRectF(0, 4, 1, 18), QColor(0xf2, 0xf4, 0xf8),
                              QColor(0x9a, 0xa2, 0xae)));
        drawHand(painter, 12, 60);
    }
}

void drawCornerSuit(QPainter &painter, Suit suit, int rank) {
    // The suit stands on the side away from the held item, clear of the jack's feather.
    const QRectF place = rank == 13   ? QRectF(3, 3, 11, 13)
                         : rank == 12 ? QRectF(55, 3, 11, 13)
                                      : QRectF(55, 27, 11, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    painter.drawPath(suitPath(suit, place));
}

} // namespace

// Width and height are scaled separately, so a rectangle not in the proportion 70 to 74 stretches
// the figure. Pen widths scale too: on 140 x 148 a 0.7 outline becomes 1.4 wide.
void drawCourtHalf(QPainter &painter, const QRectF &half, Suit suit, int rank) {
    painter.save();
    // The shift has to precede the scaling, or the rectangle's corner would itself be multiplied
    // by the scale.
    painter.translate(half.topLeft());
    painter.scale(half.width() / kGridWidth, half.height() / kGridHeight);
    const QRectF grid(0, 0, kGridWidth, kGridHeight);
    painter.fillRect(grid,
                     verticalGradient(grid, QColor(0xfd, 0xf6, 0xe3), QColor(0xf3, 0xe4, 0xbf)));
    const Palette palette = paletteFor(suit);
    drawCornerSuit(painter, suit, rank);
    drawHair(painter, rank);
    drawRobe(painter, palette, suit, rank);
    drawFace(painter, rank);
    drawHeadgear(painter, palette, rank);
    drawHeldItem(painter, suit, rank);
    painter.restore();
}

} // namespace quintaro::artwork
