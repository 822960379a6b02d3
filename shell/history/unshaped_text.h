#pragma once
// Numbers, dates, times and card names drawn from glyphs looked up once per font. Laying out
// every cell's text anew (shaping it) was most of the cost of the History window's first frame,
// yet such text needs none where the font sets its glyphs side by side. Whether it does is
// checked once per font, on every pair of characters such text can hold; where it does not
// (a kerned pair, a ligature, a character from another font), the text is left to
// QPainter::drawText. Either way the pixels are drawText's.
#include <QFont>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <array>

class QPainter;

namespace quintaro::shell {

class UnshapedText {
  public:
    // The one for the font, made the first time it is asked for: the check costs about as much
    // as shaping a few hundred cells, so it is done once in the program's life.
    static const UnshapedText &For(const QFont &font);

    const QFont &Font() const { return font_; }
    // Draws text on one line in rect, aligned as drawText would; false (and nothing drawn)
    // where the text needs drawText: other characters, or text that does not fit.
    bool Draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
              const QString &text) const;

  private:
    explicit UnshapedText(const QFont &font);

    struct Glyph {
        quint32 index = 0; // 0: not in the font
        qreal advance = 0;
        bool numeral = false; // a digit, a blank or a separator of numbers
    };
    // The glyph's place in glyphs_: ASCII, then the suits U+2660 to U+2667; -1 for any other.
    static int SlotOf(char16_t character);
    const Glyph *Find(char16_t character) const;
    bool SideBySide(const QString &text) const;

    QFont font_;
    QRawFont raw_;
    std::array<Glyph, 128 + 8> glyphs_{};
    bool numerals_ = false;  // numbers, dates and times are drawn unshaped
    bool cardNames_ = false; // card names are
};

} // namespace quintaro::shell
