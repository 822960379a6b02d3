// The table: green felt inside a red wooden rail. The wooden pieces sit where the table's
// controls need them: a bar under the computer's cards carrying Load, New and the raise
// display, the paytable panel top right, a short bar for Save below it, and two corner blocks
// for the credit display (left) and the play, double and collect buttons (right).
#include "canvas.h"
#include "pictures.h"
#include "wood.h"

#include <random>

namespace quintaro::artwork {

namespace {

constexpr qreal kRail = 8;

// Places in table pixels, matching the controls laid over the background.
const QRectF kComputerBar(kRail, 101, 460, 36);
const QRectF kPaytable(468, kRail + 1, 163, 134);
const QRectF kSaveBar(520, 144, 120 - kRail, 31);
const QRectF kBetArea(104, 139, 412, 66);
const QRectF kBetDisplay(11, 187, 88, 20);
const QRectF kCreditDisplay(12, 441, 96, 20);

void paintFelt(QPainter &painter, const QRectF &table) {
    QRadialGradient felt(QPointF(table.center().x(), table.height() * 0.55), table.width() * 0.62);
    felt.setColorAt(0, QColor(0x2f, 0x93, 0x4c));
    felt.setColorAt(0.6, QColor(0x1f, 0x72, 0x38));
    felt.setColorAt(1, QColor(0x0f, 0x47, 0x22));
    painter.fillRect(table, felt);

    // The nap of the cloth: many faint specks, the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<qreal> x(0, table.width()), y(0, table.height());
    std::uniform_int_distribution<int> shade(0, 1);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9000; ++i) {
        painter.setBrush(shade(random) ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 16));
        painter.drawRect(QRectF(x(random), y(random), 0.8, 0.8));
    }
}

void paintRail(QPainter &painter, const QRectF &table) {
    QPainterPath rail;
    rail.addRect(table);
    QPainterPath opening;
    opening.addRoundedRect(table.adjusted(kRail, kRail, -kRail, -kRail), 6, 6);
    paintWood(painter, rail.subtracted(opening), 11);
    // The felt's edge lies in the rail's shadow.
    painter.setPen(QPen(QColor(0, 0, 0, 90), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(table.adjusted(kRail + 1, kRail + 1, -kRail - 1, -kRail - 1), 6, 6);
}

void paintDropShadow(QPainter &painter, const QPainterPath &shape) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPath(shape.translated(2, 3));
    painter.setBrush(QColor(0, 0, 0, 35));
    painter.drawPath(shape.translated(3.5, 5));
}

// A sunken dark window for a row of digit cells.
void paintDisplayRecess(QPainter &painter, const QRectF &display) {
    const QRectF recess = display.adjusted(-3, -3, 3, 3);
    painter.setPen(QPen(QColor(0xe8, 0xc0, 0x60), 1));
    painter.setBrush(QColor(0x06, 0x14, 0x08));
    painter.drawRoundedRect(recess, 3, 3);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawRoundedRect(recess.adjusted(1, 1, -1, -1), 2, 2);
}

void paintComputerArea(QPainter &painter) {
    // A darker tray where the computer's hand lies, closed off by the wooden bar.
    const QRectF tray(kRail, kRail, kComputerBar.width(), kComputerBar.top() - kRail);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRect(tray);
    QPainterPath bar;
    bar.addRoundedRect(kComputerBar.adjusted(-4, 0, 0, 0), 5, 5);
    paintDropShadow(painter, bar);
    paintWood(painter, bar, 23);
}

void paintPaytable(QPainter &painter) {
    QPainterPath panel;
    panel.addRoundedRect(kPaytable, 6, 6);
    paintDropShadow(painter, panel);
    QPainterPath frame;
    frame.addRoundedRect(kPaytable.adjusted(-3, -3, 3, 3), 8, 8);
    paintWood(painter, frame.subtracted(panel), 31);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        verticalGradient(kPaytable, QColor(0x10, 0x32, 0x1a), QColor(0x06, 0x16, 0x0a)));
    painter.drawPath(panel);
    // Faint stripes behind the eight rows (16 pixels apart, the top row at 11).
    painter.setBrush(QColor(255, 255, 255, 12));
    for (int row = 0; row < 8; row += 2) {
        painter.drawRect(QRectF(kPaytable.left() + 3, 10 + 16 * row, kPaytable.width() - 6, 16));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xe0, 0xb4, 0x48), 1));
    painter.drawRoundedRect(kPaytable.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

void paintSaveBar(QPainter &painter) {
    QPainterPath bar;
    bar.addRoundedRect(kSaveBar.adjusted(0, 0, 10, 0), 6, 6);
    paintDropShadow(painter, bar);
    paintWood(painter, bar, 41);
}

void paintBetArea(QPainter &painter) {
    painter.setPen(QPen(QColor(0xf2, 0xd0, 0x6a, 110), 1.2, Qt::DashLine));
    painter.setBrush(QColor(0, 0, 0, 22));
    painter.drawRoundedRect(kBetArea, 14, 14);
    paintDisplayRecess(painter, kBetDisplay);
}

void paintCornerBlocks(QPainter &painter, const QRectF &table) {
    const qreal bottom = table.bottom() - kRail + 2;
    QPainterPath left;
    left.moveTo(0, 390);
    left.lineTo(96, 390);
    left.quadTo(114, 390, 116, 408);
    left.lineTo(116, bottom);
    left.lineTo(0, bottom);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(table.right(), 398);
    right.lineTo(548, 398);
    right.quadTo(527, 398, 526, 418);
    right.lineTo(526, bottom);
    right.lineTo(table.right(), bottom);
    right.closeSubpath();
    for (const auto &[block, seed] : {std::pair{left, 53u}, std::pair{right, 59u}}) {
        paintDropShadow(painter, block);
        paintWood(painter, block, seed);
    }
    paintDisplayRecess(painter, kCreditDisplay);
}

} // namespace

QImage drawTableBackground(QSize size, qreal dpr) {
    QImage canvas = newCanvas(size, dpr);
    QPainter painter;
    beginPainting(painter, canvas);
    const QRectF table(0, 0, size.width(), size.height());
    paintFelt(painter, table);
    paintBetArea(painter);
    paintComputerArea(painter);
    paintPaytable(painter);
    paintSaveBar(painter);
    paintCornerBlocks(painter, table);
    paintRail(painter, table);
    return canvas;
}

} // namespace quintaro::artwork
