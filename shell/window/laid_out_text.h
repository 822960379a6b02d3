#pragma once
// A label's text drawn from a layout kept while its text, font, box and flags stay the same:
// the attract mode recolours the paytable's labels many times a second, and laying out and
// shaping their text again for each colour costs far more than drawing it.
#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QString>

class QPainter;

namespace quintaro::shell {

class LaidOutText {
  public:
    // Draws text in box as QPainter::drawText(box, flags, text) would, in the painter's pen.
    // Flags: the alignment flags and Qt::TextWordWrap.
    void Draw(QPainter &painter, const QRect &box, int flags, const QFont &font,
              const QString &text);

  private:
    void LayOut(const QSize &box, int flags, const QFont &font, const QString &text);

    QStaticText layout_;
    QString text_;
    QFont font_;
    QSize box_;
    int flags_ = 0;
    bool laidOut_ = false;
    // Where the layout's top left corner lies in the box.
    QPointF offset_;
};

} // namespace quintaro::shell
