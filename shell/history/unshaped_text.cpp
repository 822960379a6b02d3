#include "history/unshaped_text.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QVarLengthArray>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace quintaro::shell {
namespace {

// What numbers, dates and times are made of.
constexpr char16_t kNumerals[] = u"0123456789 .,:-+/%";
// Card names as the history writes them: a rank and a suit, one blank between two cards.
constexpr const char16_t *kRanks[] = {u"A", u"2", u"3",  u"4", u"5", u"6", u"7",
                                      u"8", u"9", u"10", u"J", u"Q", u"K"};
constexpr char16_t kSuits[] = u"\u2665\u2666\u2663\u2660";
constexpr char16_t kFirstSuit = u'\u2660';

// Every ordered pair of the characters once, in the shortest string that holds them all (a
// de Bruijn sequence: the Lyndon words of one and two characters in order, closed by the first).
QString EveryPair(const QString &characters) {
    QString pairs;
    for (qsizetype first = 0; first < characters.size(); ++first) {
        pairs += characters[first];
        for (qsizetype second = first + 1; second < characters.size(); ++second)
            pairs += QString(characters[first]) + characters[second];
    }
    if (!characters.isEmpty())
        pairs += characters[0];
    return pairs;
}

// Every card, which holds every pair of characters that card names can.
QString EveryCard() {
    QString cards;
    for (const char16_t *rank : kRanks)
        for (const QChar suit : QStringView(kSuits))
            cards += QString::fromUtf16(rank) + suit + u' ';
    cards.chop(1);
    return cards;
}

bool IsSuit(QChar character) {
    return QStringView(kSuits).contains(character);
}

// Cards named as the history names them, one blank apart.
bool IsCardNames(QStringView text) {
    while (true) {
        qsizetype rank = 1;
        if (text.startsWith(u"10"))
            rank = 2;
        else if (text.isEmpty() || !QStringView(u"A23456789JQK").contains(text[0]))
            return false;
        if (text.size() <= rank || !IsSuit(text[rank]))
            return false;
        text = text.sliced(rank + 1);
        if (text.isEmpty())
            return true;
        if (text[0] != u' ')
            return false;
        text = text.sliced(1);
    }
}

} // namespace

const UnshapedText &UnshapedText::For(const QFont &font) {
    static std::unordered_map<QString, std::unique_ptr<const UnshapedText>> made;
    auto &found = made[font.key()];
    if (!found)
        found.reset(new UnshapedText(font));
    return *found;
}

int UnshapedText::SlotOf(char16_t character) {
    if (character < 128)
        return character;
    if (character >= kFirstSuit && character < kFirstSuit + 8)
        return 128 + (character - kFirstSuit);
    return -1;
}

UnshapedText::UnshapedText(const QFont &font) : font_(font), raw_(QRawFont::fromFont(font)) {
    if (!raw_.isValid())
        return;
    const QString numerals = QString::fromUtf16(kNumerals);
    const QString characters = numerals + "AKQJ" + QString::fromUtf16(kSuits);
    const QList<quint32> glyphs = raw_.glyphIndexesForString(characters);
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    if (glyphs.size() != characters.size() || advances.size() != characters.size())
        return;
    for (qsizetype i = 0; i < characters.size(); ++i)
        glyphs_[static_cast<std::size_t>(SlotOf(characters[i].unicode()))] = {
            glyphs[i], advances[i].x(), i < numerals.size()};
    numerals_ = SideBySide(EveryPair(numerals));
    cardNames_ = SideBySide(EveryCard());
}

// Whether drawText sets the glyphs of the text side by side, each the font's own for its
// character.
bool UnshapedText::SideBySide(const QString &text) const {
    QTextLayout layout(text, font_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != text.size())
        return false;
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    qreal x = positions[0].x();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph *glyph = Find(text[i].unicode());
        if (glyph == nullptr || glyph->index == 0 || glyph->index != indexes[i] ||
            std::abs(positions[i].x() - x) > 1.0 / 128)
            return false;
        x += glyph->advance;
    }
    return true;
}

const UnshapedText::Glyph *UnshapedText::Find(char16_t character) const {
    const int slot = SlotOf(character);
    return slot < 0 ? nullptr : &glyphs_[static_cast<std::size_t>(slot)];
}

bool UnshapedText::Draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                        const QString &text) const {
    QVarLengthArray<quint32, 32> glyphs;
    QVarLengthArray<QPointF, 32> positions;
    qreal width = 0;
    bool numerals = numerals_;
    for (const QChar character : text) {
        const Glyph *glyph = Find(character.unicode());
        if (glyph == nullptr || glyph->index == 0)
            return false;
        numerals = numerals && glyph->numeral;
        glyphs.append(glyph->index);
        positions.append(QPointF(width, 0));
        width += glyph->advance;
    }
    if (!numerals && !(cardNames_ && IsCardNames(text)))
        return false;
    const qreal height = raw_.ascent() + raw_.descent();
    // Text wider or taller than its cell is placed by drawText's own rules.
    if (width > rect.width() || height > rect.height())
        return false;
    qreal x = rect.left();
    if (alignment & Qt::AlignRight)
        x += rect.width() - width;
    else if (alignment & Qt::AlignHCenter)
        x += (rect.width() - width) / 2;
    qreal y = rect.top();
    if (alignment & Qt::AlignBottom)
        y += rect.height() - height;
    else if (alignment & Qt::AlignVCenter)
        y += (rect.height() - height) / 2;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
    painter.drawGlyphRun(QPointF(x, y + raw_.ascent()), run);
    return true;
}

} // namespace quintaro::shell
