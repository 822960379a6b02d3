#pragma once
// The renderers behind the catalogue: each draws one kind of picture at the logical size the
// catalogue gives it.
#include "canvas.h"
#include "suit_shapes.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

namespace quintaro::artwork {

QImage drawCardFace(QSize size, Suit suit, int rank, qreal dpr);
QImage drawCardBack(QSize size, qreal dpr);

QImage drawHoldBar(QSize size, bool lit, qreal dpr);
QImage drawPlayButton(QSize size, bool lit, qreal dpr);
QImage drawBar(QSize size, const QColor &colour, qreal dpr);
QImage drawArrow(QSize size, bool up, qreal dpr);
QImage drawDisc(QSize size, const QString &text, const QColor &colour, const QColor &ink,
                qreal dpr);
QImage drawOval(QSize size, const QColor &colour, qreal dpr);
// Where and how the words go on the buttons above, of logical size `size`.
ButtonWords holdBarLettering(QSizeF size, bool lit, const QString &text);
ButtonWords barLettering(QSizeF size, const QString &text, const QColor &ink);
ButtonWords arrowLettering(QSizeF size, bool up, const QString &text);
ButtonWords discLettering(QSizeF size, const QString &text, const QColor &ink);
ButtonWords ovalLettering(QSizeF size, const QString &text);
QImage drawHeartbeatSign(QSize size, qreal dpr);
QImage drawDigitCell(QSize size, int digit, qreal dpr); // digit < 0: the empty cell
QImage drawCombinationGlow(QSize size, qreal dpr);
QImage drawPaidRowBand(QSize size, qreal dpr);

QImage drawTableBackground(QSize size, qreal dpr);
QImage drawRoundChip(QSize size, int value, qreal dpr);
QImage drawPlaque(QSize size, int value, qreal dpr);
QImage drawSpeechBubble(QSize size, qreal dpr);
QImage drawSpeaker(QSize size, bool on, qreal dpr);
QImage drawMakerLogo(QSize size, qreal dpr);
QImage drawAboutBackground(QSize size, qreal dpr);
// The line under the About window's title ("five card draw"), lettered in the pack's language.
ButtonWords aboutSubtitleLettering(QSizeF size, const QString &text);
QImage drawIcon(QSize size, qreal dpr);
// The icon on a 64 x 64 grid, with whatever painter: an image's or a vector file's.
void paintIcon(QPainter &painter);
QPainterPath symbolicIconShape();

} // namespace quintaro::artwork
