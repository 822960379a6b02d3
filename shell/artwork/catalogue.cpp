// The catalogue: which renderer draws which picture, and at what logical size.
#include "artwork.h"
#include "engine/cards.h"
#include "pictures.h"
#include "presentation/pictures.h"

#include <functional>
#include <map>
#include <optional>

namespace quintaro::artwork {

namespace {

using Renderer = std::function<QImage(QSize, qreal)>;

// The size is kept beside the renderer so that it can be asked for without drawing anything.
struct Entry {
    QSize size;
    Renderer render;
};

const QColor kRedBar(0xc8, 0x1e, 0x24);
const QColor kBlackBar(0x26, 0x26, 0x2c);
const QColor kButtonBlue(0x1e, 0x5a, 0xd6);
const QColor kYellowInk(0xff, 0xe4, 0x3a);
const QColor kWhiteInk(0xff, 0xff, 0xff);

// Fills the table behind renderPicture, pictureSize and pictureNumbers. The renderers run long
// after this function has returned, so each lambda holds its values by copy. Two pictures given
// the same number would leave only the later one.
std::map<int, Entry> buildNumbered() {
    std::map<int, Entry> entries;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            // The same suit number goes into the card code and into the Suit cast, so both must
            // count the suits alike.
            entries[MakeCard(suit, rank)] = {QSize(125, 177), [suit, rank](QSize size, qreal dpr) {
                                                 return drawCardFace(size, static_cast<Suit>(suit),
                                                                     rank, dpr);
                                             }};
        }
    }
    // The game shows one card back, its back 1.
    entries[picture::kCardBackBase + 1] = {QSize(124, 175), drawCardBack};
    entries[picture::kHoldLit] = {QSize(123, 20),
                                  [](QSize s, qreal dpr) { return drawHoldBar(s, true, dpr); }};
    entries[picture::kHoldDark] = {QSize(123, 20),
                                   [](QSize s, qreal dpr) { return drawHoldBar(s, false, dpr); }};
    // Stretched over a card and its rim, and over a paytable row.
    entries[picture::kCombination] = {QSize(129, 180), drawCombinationGlow};
    entries[picture::kPaidRow] = {QSize(160, 17), drawPaidRowBand};
    entries[picture::kPlayLit] = {QSize(55, 49),
                                  [](QSize s, qreal dpr) { return drawPlayButton(s, true, dpr); }};
    entries[picture::kPlayUnlit] = {
        QSize(55, 49), [](QSize s, qreal dpr) { return drawPlayButton(s, false, dpr); }};
    // Makes a renderer for a blank bar of one colour. Words such as those on Red or New are not
    // drawn here but come from letteringOf, which also picks their ink.
    auto bar = [](QColor colour) {
        return [=](QSize s, qreal dpr) { return drawBar(s, colour, dpr); };
    };
    entries[picture::kRed] = {QSize(61, 23), bar(kRedBar)};
    entries[picture::kBlack] = {QSize(60, 23), bar(kBlackBar)};
    entries[picture::kUp] = {QSize(58, 26),
                             [](QSize s, qreal dpr) { return drawArrow(s, true, dpr); }};
    entries[picture::kDown] = {QSize(56, 26),
                               [](QSize s, qreal dpr) { return drawArrow(s, false, dpr); }};
    // Keeps only the pointer to the text, so the text must outlive the table, as a string literal
    // does. Unlike the bars, these discs have their signs drawn into the picture.
    auto disc = [](const char *text, QColor colour, QColor ink) {
        return [=](QSize s, qreal dpr) {
            return drawDisc(s, QString::fromLatin1(text), colour, ink, dpr);
        };
    };
    entries[picture::kDoubleLit] = {QSize(36, 35), disc("x2", kButtonBlue, kYellowInk)};
    entries[picture::kGreyDisc] = {QSize(38, 34), disc("", QColor(0x88, 0x8a, 0x8e), kWhiteInk)};
    entries[picture::kCollectLit] = {QSize(38, 32),
                                     disc("$", QColor(0x1c, 0x94, 0x3a), kYellowInk)};
    entries[picture::kNew] = {QSize(91, 23), bar(kRedBar)};
    entries[picture::kLoad] = {QSize(90, 21), bar(kRedBar)};
    entries[picture::kSave] = {QSize(90, 21), bar(kRedBar)};
    auto oval = [](QColor colour) {
        return [=](QSize s, qreal dpr) { return drawOval(s, colour, dpr); };
    };
    entries[picture::kOk] = {QSize(60, 15), oval(kButtonBlue)};
    entries[picture::kPass] = {QSize(60, 15), oval(kRedBar)};
    entries[picture::kHeartbeat] = {QSize(48, 30), drawHeartbeatSign};
    // Digit d has the number kDigitBase + d, so 7 is found at kDigitBase + 7.
    for (int digit = 0; digit <= 9; ++digit) {
        entries[picture::kDigitBase + digit] = {
            QSize(8, 20), [digit](QSize s, qreal dpr) { return drawDigitCell(s, digit, dpr); }};
    }
    // A digit of -1 asks for the cell without a figure.
    entries[picture::kDigitBlank] = {QSize(8, 20),
                                     [](QSize s, qreal dpr) { return drawDigitCell(s, -1, dpr); }};
    return entries;
}

// The table is built on the first call and then shared by all later ones, so references into it
// stay valid until the program ends.
const std::map<int, Entry> &numbered() {
    static const std::map<int, Entry> entries = buildNumbered();
    return entries;
}

// Builds the entry anew on each call; nothing is drawn until its renderer is run. The switch has
// no default, so a compiler that checks enum switches can point out an enumerator without a case.
Entry namedEntry(NamedPicture picture) {
    auto roundChip = [](int value) {
        return Entry{QSize(35, 38),
                     [value](QSize s, qreal dpr) { return drawRoundChip(s, value, dpr); }};
    };
    auto plaque = [](int value) {
        return Entry{QSize(65, 35),
                     [value](QSize s, qreal dpr) { return drawPlaque(s, value, dpr); }};
    };
    auto roundButton = [](const char *text) {
        return Entry{QSize(27, 24), [text](QSize s, qreal dpr) {
                         return drawDisc(s, QString::fromLatin1(text), kButtonBlue, kWhiteInk, dpr);
                     }};
    };
    switch (picture) {
    case NamedPicture::TableBackground:
        return {QSize(640, 480), drawTableBackground};
    case NamedPicture::Chip1:
        return roundChip(1);
    case NamedPicture::Chip10:
        return roundChip(10);
    case NamedPicture::Chip100:
        return roundChip(100);
    case NamedPicture::Chip1000:
        return plaque(1000);
    case NamedPicture::Chip10000:
        return plaque(10000);
    case NamedPicture::Chip100000:
        return plaque(100000);
    case NamedPicture::Chip1000000:
        return plaque(1000000);
    case NamedPicture::SpeechBubble:
        return {QSize(206, 185), drawSpeechBubble};
    case NamedPicture::SpeakerOn:
        return {QSize(34, 21), [](QSize s, qreal dpr) { return drawSpeaker(s, true, dpr); }};
    case NamedPicture::SpeakerOff:
        return {QSize(34, 21), [](QSize s, qreal dpr) { return drawSpeaker(s, false, dpr); }};
    case NamedPicture::MakerLogo:
        return {QSize(98, 34), drawMakerLogo};
    case NamedPicture::AboutBackground:
        return {QSize(248, 283), drawAboutBackground};
    case NamedPicture::ExitButton:
    // Both are drawn blank and get their words through letterPicture, under the numbers
    // kExitButton and kSetButton. The help button's "?" is part of its picture.
    case NamedPicture::SetButton:
        return roundButton("");
    case NamedPicture::HelpButton:
        return roundButton("?");
    }
    // Reached only by a value that is no enumerator; the entry then has an invalid size and no
    // renderer.
    return {};
}

} // namespace

QImage renderPicture(int number, qreal devicePixelRatio) {
    const auto found = numbered().find(number);
    if (found == numbered().end()) {
        return {};
    }
    // The renderer gets the logical size; the ratio goes along separately.
    return found->second.render(found->second.size, devicePixelRatio);
}

QSize pictureSize(int number) {
    const auto found = numbered().find(number);
    return found == numbered().end() ? QSize() : found->second.size;
}

std::vector<int> pictureNumbers() {
    std::vector<int> numbers;
    // A std::map is walked in the order of its keys, which gives the ascending numbers without a
    // sort.
    for (const auto &[number, entry] : numbered()) {
        numbers.push_back(number);
    }
    return numbers;
}

namespace {

// Chooses font, box, ink and words for a picture, or nothing when it takes no words. Drawing and
// measuring both go through here, so letteringFit reports on the very lettering that letterPicture
// paints. A new lettered button needs a case here as well as its blank picture.
std::optional<ButtonWords> letteringOf(int number, QSizeF size, const QString &text) {
    switch (number) {
    case picture::kHoldLit:
    case picture::kHoldDark:
        return holdBarLettering(size, number == picture::kHoldLit, text);
    case picture::kRed:
    case picture::kBlack:
        return barLettering(size, text, kWhiteInk);
    case picture::kNew:
    case picture::kLoad:
    case picture::kSave:
        return barLettering(size, text, kYellowInk);
    case picture::kUp:
    case picture::kDown:
        return arrowLettering(size, number == picture::kUp, text);
    case picture::kOk:
    case picture::kPass:
        return ovalLettering(size, text);
    case picture::kExitButton:
    case picture::kSetButton:
        return discLettering(size, text, kWhiteInk);
    // This line of words belongs to a picture that the shell draws by role, through renderNamed,
    // not through the numbered table.
    case picture::kAboutBackground:
        return aboutSubtitleLettering(size, text);
    default:
        return std::nullopt;
    }
}

} // namespace

void letterPicture(QPainter &painter, int number, QSizeF size, const QString &text) {
    if (text.isEmpty())
        return;
    if (const auto words = letteringOf(number, size, text)) {
        // Saved and restored so that the caller's pen, brush and render hints come back unchanged.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        drawLettering(painter, *words);
        painter.restore();
    }
}

qreal letteringFit(int number, QSizeF size, const QString &text) {
    const auto words = letteringOf(number, size, text);
    // A picture that takes no words counts as fitting.
    return words ? letteringFit(*words) : 1;
}

NamedPicture chipPicture(int pile) {
    // Relies on the seven chips standing together in the enum, from 1 to 1 000 000. Pile 3 gives
    // Chip1000; a pile outside the range is held to the nearest end, so 9 gives Chip1000000.
    return static_cast<NamedPicture>(static_cast<int>(NamedPicture::Chip1) + qBound(0, pile, 6));
}

QImage renderNamed(NamedPicture picture, qreal devicePixelRatio) {
    const Entry entry = namedEntry(picture);
    // The picture must have a case in namedEntry, as the fallback entry has no renderer to call.
    return entry.render(entry.size, devicePixelRatio);
}

QSize namedSize(NamedPicture picture) {
    return namedEntry(picture).size;
}

std::vector<NamedPicture> namedPictures() {
    std::vector<NamedPicture> pictures;
    // Walks the enum by value, so it must stay without gaps, with TableBackground first and
    // HelpButton last. An enumerator added after HelpButton would be left out until this bound is
    // moved.
    for (int i = static_cast<int>(NamedPicture::TableBackground);
         i <= static_cast<int>(NamedPicture::HelpButton); ++i) {
        pictures.push_back(static_cast<NamedPicture>(i));
    }
    return pictures;
}

QImage renderProgramIcon(int side, qreal devicePixelRatio) {
    return drawIcon(QSize(side, side), devicePixelRatio);
}

void paintProgramIcon(QPainter &painter, qreal side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // paintIcon draws on a grid of 64 x 64. For a side of 16 the scale is 0.25, so its tile of 62
    // becomes 15.5 wide. The scale adds to the painter's own transform, so the icon starts at the
    // caller's origin.
    painter.scale(side / 64.0, side / 64.0);
    paintIcon(painter);
    painter.restore();
}

void paintSymbolicIcon(QPainter &painter, qreal side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 64.0, side / 64.0);
    // A pen would thicken the shape and narrow the gap between the cards and the heart cut out of
    // the front one.
    painter.setPen(Qt::NoPen);
    // The grey that desktops recolour to their text colour.
    painter.setBrush(QColor(0xbe, 0xbe, 0xbe));
    painter.drawPath(symbolicIconShape());
    painter.restore();
}

} // namespace quintaro::artwork
