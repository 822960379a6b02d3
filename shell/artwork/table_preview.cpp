/*
 * Builds one still picture of a game in progress by painting over the rendered table background,
 * in layers from cards to captions. Pictures come from the catalogue by number or by name, and
 * their fixed places in twips pass through two small converters to pixels. The paytable's captions
 * come last, their values from the engine and their names from a language pack read from disk.
 */
#include "table_preview.h"

#include "artwork/artwork.h"
#include "engine/paytable.h"
#include "language/category_keys.h"
#include "language/language_pack.h"

#include <QFile>
#include <QPainter>

namespace quintaro::artwork {

namespace {

// Control places are kept in twips, 15 to a pixel.
QRectF twips(int left, int top, int width, int height) {
    // The divisor is a double so that fractions survive: the chips' step of 35 twips is 2.33
    // pixels, not 2.
    return QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0);
}

QPointF twipsAt(int left, int top) {
    return QPointF(left / 15.0, top / 15.0);
}

} // namespace

// Later drawing covers earlier, so the order of the blocks matters. Lettering needs a running
// QGuiApplication.
QImage renderTablePreview(qreal dpr, const char *englishPackPath) {
    QImage table = renderNamed(NamedPicture::TableBackground, dpr);
    QPainter painter(&table);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    auto picture = [&](int number, const QRectF &place) {
        painter.drawImage(place, renderPicture(number, dpr));
    };
    // Buttons and chips are shown at their own size.
    auto button = [&](int number, const QPointF &at) {
        painter.drawImage(at, renderPicture(number, dpr));
    };
    auto named = [&](NamedPicture which, const QPointF &at) {
        painter.drawImage(at, renderNamed(which, dpr));
    };

    const int computer[] = {501, 305, 412, 113, 209};
    const int player[] = {110, 211, 312, 413, 101};
    const int playerLeft[] = {270, 2070, 3870, 5670, 7485};
    for (int i = 0; i < 5; ++i) {
        picture(computer[i], twips(300 + 1020 * i, 165, 960, 1320));
        picture(player[i], twips(playerLeft[i], 3390, 1755, 2520));
        // The strip ends where the card begins, 3105 + 285 = 3390.
        picture(i % 2 ? 602 : 601, twips(playerLeft[i], 3105, 1755, 285));
    }

    // Credit piles of four chips each, bet piles of two, climbing up and to the left.
    const int chipWidth[] = {525, 525, 525, 975, 975, 975, 975};
    int x = 0;
    for (int row = 0; row < 7; ++row) {
        // The wider pieces, from row 3 on, sit 8 pixels lower.
        const int plaqueDrop = row >= 3 ? 120 : 0;
        for (int k = 0; k < 4; ++k) {
            named(chipPicture(row), twipsAt(1850 + x - 35 * k, 6400 - 35 * k + plaqueDrop));
        }
        // Counting from 6 shifts the bet pile further: in row 0 its first chip lies at 1850 - 210
        // = 1640, 2710 - 210 = 2500.
        for (int k = 6; k < 8; ++k) {
            named(chipPicture(row), twipsAt(1850 + x - 35 * k, 2710 - 35 * k + plaqueDrop));
        }
        x += chipWidth[row] + 80;
    }

    // Twelve cells of 8 pixels from (12, 441) exactly fill the background's credit recess, 96
    // wide.
    for (int cell = 0; cell < 12; ++cell) {
        picture(cell == 0 || cell == 11 ? 810 : 800 + cell % 10,
                twips(180 + 120 * cell, 6615, 120, 300));
    }
    for (int cell = 0; cell < 11; ++cell) {
        // The 805 stands for the bet, so it must change together with kPreviewBet.
        picture(cell == 0 || cell == 10 ? 810 : (cell == 9 ? 805 : 800),
                twips(165 + 120 * cell, 2805, 120, 300));
    }
    named(NamedPicture::ExitButton, twipsAt(6495, 150));
    named(NamedPicture::SetButton, twipsAt(6495, 615));
    named(NamedPicture::HelpButton, twipsAt(6510, 1095));
    button(713, twipsAt(3705, 1620));
    button(712, twipsAt(5115, 1605));
    button(714, twipsAt(7995, 2205));
    button(706, twipsAt(5415, 210));
    button(716, twipsAt(5415, 705));
    button(707, twipsAt(5430, 1050));
    button(702, twipsAt(8715, 6240));
    button(708, twipsAt(8010, 6150));
    button(709, twipsAt(8145, 6615));
    named(NamedPicture::MakerLogo, twipsAt(4020, 5940));
    named(NamedPicture::SpeakerOn, twipsAt(90, 6075));

    // Paytable captions as the shell letters them: yellow names, pale green values.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    // The game's paytable at the preview's bet of five chips, named by the English pack.
    constexpr int kPreviewBet = 5;
    LanguageTable english;
    QFile pack(QString::fromUtf8(englishPackPath));
    // If the pack does not open, the preview is still drawn, with the language table left as
    // constructed.
    if (pack.open(QIODevice::ReadOnly))
        english.Replace(ParseLanguagePack(pack.readAll().toStdString()));
    // Row 1 is the lowest line, at 1830 / 15 = 122 pixels, and row 8 the top one, at 11.
    const int tops[] = {1830, 1590, 1350, 1110, 870, 630, 390, 165};
    for (int row = 1; row <= 8; ++row) {
        painter.setPen(QColor(0xff, 0xff, 0x00));
        painter.drawText(twips(7080, tops[row - 1], 1905, 255), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(english.GetText(PaytableRowTextKey(row))));
        painter.setPen(QColor(0xcd, 0xea, 0xa2));
        painter.drawText(twips(8520, tops[row - 1], 870, 255), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(PaytableValue(kPreviewBet, row)));
    }
    return table;
}

} // namespace quintaro::artwork
