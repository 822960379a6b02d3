// Card faces: big corner indices, the classic pip layouts, and framed portraits for the court.
#include "canvas.h"
#include "court_figure.h"
#include "pictures.h"

#include <array>
#include <vector>

namespace quintaro::artwork {

namespace {

constexpr qreal kCornerRadius = 7;

// Only the ace and the court ranks have letters. The two figures of a 10 need no case here,
// because textPath narrows whatever is too wide for the index box.
QString rankText(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

// Pip centres in the pip area, (0,0) top left to (1,1) bottom right.
std::vector<QPointF> pipLayout(int rank) {
    // The layouts for ranks 2 to 10 hold as many points as the rank. They are fractions of an
    // area, so they know nothing of the card's size.
    const QPointF top(0.5, 0), bottom(0.5, 1), middle(0.5, 0.5);
    const std::array<QPointF, 4> corners = {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1),
                                            QPointF(1, 1)};
    std::vector<QPointF> pips;
    auto addCorners = [&] { pips.insert(pips.end(), corners.begin(), corners.end()); };
    auto addSides = [&] { pips.insert(pips.end(), {QPointF(0, 0.5), QPointF(1, 0.5)}); };
    switch (rank) {
    case 2:
        pips = {top, bottom};
        break;
    case 3:
        pips = {top, middle, bottom};
        break;
    case 4:
        addCorners();
        break;
    case 5:
        addCorners();
        pips.push_back(middle);
        break;
    case 6:
        addCorners();
        addSides();
        break;
    case 7:
        addCorners();
        addSides();
        // The seventh pip stands only in the upper half, so this layout looks different when the
        // card is turned round.
        pips.push_back(QPointF(0.5, 0.25));
        break;
    case 8:
        addCorners();
        addSides();
        pips.insert(pips.end(), {QPointF(0.5, 0.25), QPointF(0.5, 0.75)});
        break;
    case 9:
    case 10:
        // Nine and ten share two columns of four pips. The nine adds one in the middle; the ten
        // adds two on the centre line at 1/6 and 5/6, halfway between the outer two rows at either
        // end.
        for (qreal x : {0.0, 1.0}) {
            for (qreal y : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
                pips.emplace_back(x, y);
            }
        }
        if (rank == 9) {
            pips.push_back(middle);
        } else {
            pips.insert(pips.end(), {QPointF(0.5, 1.0 / 6), QPointF(0.5, 5.0 / 6)});
        }
        break;
    // Other ranks yield an empty list, so drawPips would draw nothing for them. drawCardFace sends
    // the ace and the court cards elsewhere.
    default:
        break;
    }
    return pips;
}

void drawBlank(QPainter &painter, const QRectF &card) {
    QPainterPath shape;
    // The half-unit inset keeps the whole of the 1 wide rim inside the canvas.
    shape.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.setPen(QPen(QColor(0x8c, 0x8c, 0x90), 1));
    painter.setBrush(verticalGradient(card, QColor(0xff, 0xff, 0xff), QColor(0xf1, 0xee, 0xe6)));
    painter.drawPath(shape);
}

// The rank and a small suit in the top left corner; the caller turns the card for the other.
void drawIndex(QPainter &painter, const QRectF &card, Suit suit, int rank) {
    const QColor ink = suitInk(suit);
    const QRectF rankBox(card.left() + 2, card.top() + 5, 24, 25);
    // Only the fill is given, so the default transparent colours make drawLettering skip the
    // shadow and the outline.
    drawLettering(painter, textPath(rankText(rank), plainFont(), rankBox, 23), {QBrush(ink)});
    // Both boxes are centred 14 from the card's left edge (2 + 24 / 2 and 5.5 + 17 / 2), which
    // keeps the suit straight below the rank.
    const QRectF suitBox(card.left() + 5.5, card.top() + 35, 17, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(suitPath(suit, suitBox));
}

// A pip with a faint darker rim so red pips stay crisp when the card is shown small.
void drawPip(QPainter &painter, Suit suit, const QPointF &centre, QSizeF size, bool upsideDown) {
    // Moving the origin to the pip's centre makes the half turn happen in place. The box is then
    // laid around the origin, and the shading turns together with the pip.
    painter.save();
    painter.translate(centre);
    if (upsideDown) {
        painter.rotate(180);
    }
    const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const QPainterPath pip = suitPath(suit, box);
    const QColor ink = suitInk(suit);
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, ink.lighter(125));
    shade.setColorAt(1, ink.darker(115));
    painter.setPen(QPen(ink.darker(140), 0.6));
    painter.setBrush(shade);
    painter.drawPath(pip);
    painter.restore();
}

void drawPips(QPainter &painter, const QRectF &card, Suit suit, int rank) {
    // The pip area keeps clear of the corner indices.
    const QRectF area(card.left() + 41, card.top() + 29, card.width() - 82, card.height() - 58);
    const QSizeF pipSize(21, 24);
    for (const QPointF &at : pipLayout(rank)) {
        const QPointF centre(area.left() + at.x() * area.width(),
                             area.top() + at.y() * area.height());
        // Pips below the middle are turned upside down; those exactly on the middle row, at 0.5,
        // stay upright.
        drawPip(painter, suit, centre, pipSize, at.y() > 0.5);
    }
}

void drawAce(QPainter &painter, const QRectF &card, Suit suit) {
    const QPointF centre = card.center();
    if (suit == Suit::Spades) {
        // The ace of spades carries a ring of its own, as tradition expects of it.
        painter.setPen(QPen(QColor(0xb8, 0x8a, 0x2a), 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 36, 36);
        painter.setPen(QPen(QColor(0xb8, 0x8a, 0x2a), 0.6));
        painter.drawEllipse(centre, 33, 33);
    }
    drawPip(painter, suit, centre, QSizeF(50, 58), false);
}

void drawCourt(QPainter &painter, const QRectF &card, Suit suit, int rank) {
    const QRectF frame(card.left() + 28, card.top() + 15, card.width() - 56, card.height() - 30);
    // Only the upper half of the frame is ever described to drawCourtHalf. The half turn about the
    // frame's centre puts the second drawing exactly over the lower half, which makes the card
    // read the same both ways.
    const QRectF upper(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    painter.save();
    QPainterPath clip;
    clip.addRect(frame);
    // The clip is set before the turn and belongs to the frame as a whole, so neither half can
    // paint outside it.
    painter.setClipPath(clip);
    drawCourtHalf(painter, upper, suit, rank);
    painter.translate(frame.center());
    painter.rotate(180);
    painter.translate(-frame.center());
    drawCourtHalf(painter, upper, suit, rank);
    painter.restore();

    // The lines come after the restore, free of clip and rotation, and on top of the figures: the
    // middle line covers the seam between the halves, and the frame covers their cut edges.
    const QColor gold(0xc2, 0x93, 0x2e);
    painter.setPen(QPen(gold.darker(120), 0.8));
    painter.drawLine(QPointF(frame.left(), frame.center().y()),
                     QPointF(frame.right(), frame.center().y()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitInk(suit), 1.2));
    painter.drawRect(frame);
    painter.setPen(QPen(gold, 0.8));
    painter.drawRect(frame.adjusted(2, 2, -2, -2));
}

} // namespace

QImage drawCardFace(QSize size, Suit suit, int rank, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF card(0, 0, size.width(), size.height());
    drawBlank(painter, card);
    // Rank 1 must be caught first, since the last branch would take it and pipLayout has no points
    // for it.
    if (rank == 1) {
        drawAce(painter, card, suit);
    } else if (rank > 10) {
        drawCourt(painter, card, suit, rank);
    } else {
        drawPips(painter, card, suit, rank);
    }
    drawIndex(painter, card, suit, rank);
    // The half turn about the card's centre carries the same index to the lower right corner,
    // upside down. It is not undone, so anything drawn after it would come out turned as well.
    painter.translate(card.center());
    painter.rotate(180);
    painter.translate(-card.center());
    drawIndex(painter, card, suit, rank);
    return canvas;
}

} // namespace quintaro::artwork
