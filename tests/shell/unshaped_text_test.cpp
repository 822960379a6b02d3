// Numbers, dates and card names drawn from glyphs looked up once must be the very pixels
// QPainter::drawText draws, in every alignment of a cell and at sizes that fall between pixels;
// other text, text that does not fit and a font that does not set its glyphs side by side are
// left to drawText.
#include "history/unshaped_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace quintaro::shell {
namespace {

// The image is 8 pixels larger each way than the cell, which is drawn at its own offset: the cell
// at (3, 2) sized 230 x 27 gets an image of 238 x 35 and ends 5 pixels short of the right edge.
// Ink that strays a little outside the cell is therefore compared too.
QImage Blank(const QRect &rect) {
    QImage image(rect.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TEST(UnshapedText, DrawsWhatDrawTextDraws) {
    const QString texts[] = {"1000000",
                             "2026-12-16 06:33:51",
                             "25000",
                             "3",
                             "0.75",
                             "-12.50",
                             "45.1 %",
                             "1/2",
                             " 7 ",
                             "A\u2666 3\u2663 10\u2665 Q\u2660 K\u2666",
                             "J\u2663 A\u2660"};
    const Qt::Alignment alignments[] = {
        Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
        Qt::AlignHCenter | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom};
    const QRect wide(3, 2, 230, 27);
    // The smaller cells are there so that long texts at the larger sizes can run out of room and
    // take the refusal branch below.
    const QRect rects[] = {wide, QRect(1, 5, 61, 19), QRect(0, 0, 97, 25)};
    for (const qreal points : {9.0, 10.5, 13.25}) {
        QFont font = QApplication::font();
        // The sizes have fractions, so they need setPointSizeF; setPointSize takes whole points
        // only.
        font.setPointSizeF(points);
        const UnshapedText &unshaped = UnshapedText::For(font);
        for (const QString &text : texts)
            for (const Qt::Alignment alignment : alignments)
                for (const QRect &rect : rects) {
                    const std::string where =
                        '"' + text.toStdString() + "\" at " + std::to_string(points) +
                        " points, alignment " + std::to_string(alignment) + ", cell " +
                        std::to_string(rect.width()) + 'x' + std::to_string(rect.height());
                    // Both pictures start from the same white, so any difference comes from the
                    // drawing alone.
                    QImage expected = Blank(rect), drawn = Blank(rect);
                    {
                        // The inner block ends the painter before the image is read.
                        QPainter painter(&expected);
                        painter.setFont(font);
                        painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine,
                                         text);
                    }
                    // Without this check, a drawText that left no ink would let two blank pictures
                    // pass as equal.
                    ASSERT_NE(expected, Blank(rect)) << where;
                    bool drawnUnshaped = false;
                    {
                        QPainter painter(&drawn);
                        drawnUnshaped = unshaped.Draw(painter, rect, alignment, text);
                    }
                    if (drawnUnshaped) {
                        EXPECT_EQ(drawn, expected) << where;
                    } else {
                        // A refusal must leave the picture untouched, or the caller's drawText
                        // would paint over half-drawn glyphs.
                        EXPECT_EQ(drawn, Blank(rect)) << where;
                        const QFontMetricsF metrics(font);
                        // Refusing is allowed only when the text is wider or higher than the cell.
                        // The comparison is strict: in the cell 61 wide, an advance of exactly 61
                        // gives no excuse.
                        EXPECT_TRUE(metrics.horizontalAdvance(text) > rect.width() ||
                                    metrics.height() > rect.height())
                            << where << ": text that fits is drawn unshaped";
                    }
                }
    }
}

TEST(UnshapedText, LeavesOtherTextToDrawText) {
    const UnshapedText &unshaped = UnshapedText::For(QApplication::font());
    const QRect cell(0, 0, 60, 24);
    QImage image = Blank(cell);
    QPainter painter(&image);
    // Several of these are near misses of accepted text: " 7 " is drawn in the test above, but a
    // card with a trailing space, two cards with no space or two spaces between them, and a rank
    // of 1 are not.
    for (const QString &text :
         {QString("12a"), QString("Ace"), QString("\u0663\u0664"), QString("1e5"),
          QString("2\u2664"), QString("A."), QString("AA"), QString("A\u2660A\u2665"),
          QString("A\u2660 "), QString("1\u2660"), QString("10\u2660  9\u2663")})
        EXPECT_FALSE(unshaped.Draw(painter, cell, Qt::AlignLeft, text)) << text.toStdString();
    // One painter served all the texts, so it has to end before the image is compared; a single
    // stray pixel from any of them fails the test.
    painter.end();
    EXPECT_EQ(image, Blank(cell));
}

// Spacing between letters stands for a font that kerns or joins any of the characters.
TEST(UnshapedText, AFontThatMovesItsGlyphsIsLeftToDrawText) {
    QFont spaced = QApplication::font();
    // Each character advances 1.5 pixels more, so glyphs placed by their plain widths would drift
    // from what drawText paints. A number and a card are both tried.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const UnshapedText &unshaped = UnshapedText::For(spaced);
    QImage image = Blank(QRect(0, 0, 100, 24));
    QPainter painter(&image);
    EXPECT_FALSE(unshaped.Draw(painter, QRect(0, 0, 100, 24), Qt::AlignLeft, "123"));
    EXPECT_FALSE(unshaped.Draw(painter, QRect(0, 0, 100, 24), Qt::AlignLeft, "A\u2660"));
}

} // namespace
} // namespace quintaro::shell
