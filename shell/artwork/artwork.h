#pragma once
// The game's pictures, drawn by code at any device pixel ratio so that a 200 % screen gets a
// crisp picture rather than a blown-up bitmap. Every function returns a QImage whose
// devicePixelRatio is the one asked for and whose logical size is the picture's size in
// pixels. Drawing uses fonts, so a QGuiApplication must exist before the first call.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace quintaro::artwork {

// Pictures the game loads by number, the numbers of the core's presentation/pictures.h: the
// card faces by their card code, the card back, the HOLD bars, the play, double-up, collect,
// New, Load, Save, Ok and Pass buttons (these lettered apart, see letterPicture), the Heartbeat
// sign and the digit cells.
// An unknown number gives a null image.
QImage renderPicture(int number, qreal devicePixelRatio);

// Logical size in pixels of a numbered picture; an invalid QSize for an unknown number.
QSize pictureSize(int number);

// The words a button picture carries (New, Load, Red, Ok, HOLD, the exit and Set buttons...),
// lettered in the button's own style over its blank picture of logical size `size`, the
// painter's origin at the picture's top left corner. The pictures are drawn blank so that the
// words come in the player's language. Other pictures take no words.
void letterPicture(QPainter &painter, int number, QSizeF size, const QString &text);
// The share of their full width the words keep on that picture: 1 when they fit as designed,
// below that when they are narrowed to fit.
qreal letteringFit(int number, QSizeF size, const QString &text);

// Every picture number above, ascending.
std::vector<int> pictureNumbers();

// Pictures the shell places by role rather than by number.
enum class NamedPicture {
    TableBackground, // 640 x 480, the felt, rails, paytable panel and wooden blocks
    Chip1,           // round chips 35 x 38, seen slightly from above
    Chip10,
    Chip100,
    Chip1000, // plaques 65 x 35
    Chip10000,
    Chip100000,
    Chip1000000,
    SpeechBubble,    // 206 x 185, transparent around the bubble
    SpeakerOn,       // 34 x 21
    SpeakerOff,      // 34 x 21
    MakerLogo,       // 98 x 34
    AboutBackground, // 248 x 283, picture on top, plain white under it for the labels
    ExitButton,      // round blue buttons 27 x 24: exit and Set (blank, lettered apart), "?"
    SetButton,
    HelpButton,
};

// The chip of pile 0 (value 1) .. 6 (value 1 000 000), the order of the table's chip rows.
NamedPicture chipPicture(int pile);

QImage renderNamed(NamedPicture picture, qreal devicePixelRatio);
QSize namedSize(NamedPicture picture);

// Every named picture, in the order of the enum.
std::vector<NamedPicture> namedPictures();

// The program icon, square, side x side logical pixels.
QImage renderProgramIcon(int side, qreal devicePixelRatio);
// The same icon drawn with painter, side x side logical pixels from the origin.
void paintProgramIcon(QPainter &painter, qreal side);
// The icon as one flat shape for panels and menus that tint their icons (a symbolic icon): the
// same two cards in outline, the heart cut out of the front one.
void paintSymbolicIcon(QPainter &painter, qreal side);

} // namespace quintaro::artwork
