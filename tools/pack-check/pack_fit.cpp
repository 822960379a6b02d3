/*
 * Finds the texts of a language pack that are too large for the place they are shown in. TextsOf
 * and ShowdownEndings build the messages from the pack's texts, with English filling the gaps, and
 * note which keys went into each; the Measure functions then compare them with the sizes of the
 * game's live controls and add a line to one shared list for each misfit. The controls are looked
 * up in open windows, so OpenWindowsWithTexts has to run before TextsThatDoNotFit, and a
 * QApplication must exist for the fonts. KeysPlacedNowhere uses the same table without measuring,
 * to find keys that neither TextsOf nor kWithoutBox accounts for.
 */
#include "pack_fit.h"

#include "artwork/artwork.h"
#include "coach/ranked_holds_window.h"
#include "online/download_window.h"
#include "presentation/pictures.h"
#include "presentation/showdown_ending.h"
#include "program/game.h"
#include "ui/about_window.h"
#include "ui/statistics_window.h"
#include "window/model_font.h"
#include "window/picture_cache.h"
#include "window/twips.h"

#include <QApplication>
#include <QTextLayout>
#include <map>

namespace quintaro::packcheck {
namespace {

using shell::FittedFont;
using shell::kFittedTextFlags;
using shell::PictureCache;
using shell::TextFits;
using shell::ToDisplayText;
using shell::ToPixels;
using shell::ToQFont;

// Texts without a box of the table: menu items and window captions (sized by the desktop),
// message boxes (sized to their text), tooltips, the History window (laid out by Qt) and the
// pack's language code.
const std::set<std::string> kWithoutBox = {
    "PLAYO", "HEART", "REDBL", "UPDOW", "ADVISOR", "TRAINR", "ODDS", "HISTO", "AUTOM", "LANGU",
    "RESTA", "LOAD", "STAT0", "UPGRA", "EXIT", "RAISE", "FULLS", "SAVEP", "SAVEX", "VERU1", "VERU2",
    "VERU3", "VERU4", "VERU5", "VERU6", "VERU7", "UPGNET", "UPGANS", "UPGSIG", "UPGPKG", "UPGDSK",
    "UPGRUN", "HISOF", "HISMV", "HISAL", "HISMI", "HISSA", "HISSF", "HISHA", "HISRE", "HISAC",
    "HISCO", "HISBE", "HISCR", "HISFR", "HISSE", "HISPE", "HISNO", "PAIR", "HISC0", "HISC1",
    "HISC2", "HISC3", "HISC4", "HISC5", "HISC6", "HISC7", "HISC8", "HISC9", "HISCA", "HISCB",
    "HISCH", "HISCC", "LOCALE", "SPEED", "SPEEDN", "SPEEDF", "SPEEDI", "HISBD", "RKTTL", "HISCD",
    "HISE0", "HISE1", "HISE2", "HISE3", "HISWA", "HISNH", "HISBZ", "ABTTL", "SPEEDR", "FAIRD",
    "HISWD", "HISWT",
    // Asked in message boxes; lettered on the buttons and the About window's picture (measured
    // with the buttons).
    "SAVER", "SAVNW", "SAVLD", "KEPTQ", "PASSQ", "BTHOLD", "BTNEW", "BTLOAD", "BTSAVE", "BTSET",
    "BTEXIT", "BTRED", "BTBLACK", "BTUP", "BTDOWN", "BTOK", "BTCALL", "BTRAISE", "BTPASS", "ABSUB",
    // The strategy's hold patterns, printed by quintaro-cli strategy.
    "STNONE", "STROYAL", "STSF", "STFOUR", "STFULL", "STFLUSH", "STSTR", "STTRIPS", "STTWOP",
    "STHIGHP", "STLOWP", "ST4ROY", "ST4SF", "ST4FL", "ST4OUT", "ST4IN", "ST3ROY", "ST3SF", "ST3FL",
    "STSUIT", "STOFF", "STALONE"};

// One text in one place. The keys serve twice: they tell the translator which entries to shorten,
// and they mark those entries as placed for KeysPlacedNowhere. They must be in upper case, since
// they are compared there with the pack's own keys as they stand.
struct Shown {
    std::string control; // the label the text is shown in; "" for a text drawn in no box
    std::string text;
    std::set<std::string> keys; // the pack's keys the text is made of
};

// The text the game shows for each key: the pack's, else the English one.
class ShownTexts {
  public:
    // The order of the two loops decides who wins, because emplace leaves an existing key alone:
    // the pack goes in first and English only fills what is missing. An entry with an empty text
    // counts as missing, and of a key given twice in the pack the first text with content stays.
    ShownTexts(const std::vector<LanguageEntry> &pack, const std::vector<LanguageEntry> &english) {
        for (const auto &entry : pack)
            if (!entry.text.empty())
                texts_.emplace(entry.key, entry.text);
        for (const auto &entry : english)
            texts_.emplace(entry.key, entry.text);
    }
    // The key may be asked for in the mixed case the game writes it in, but the stored keys are
    // not converted, so entries must come with upper case keys to be found. An unknown key gives
    // an empty text and no error.
    std::string operator()(const std::string &key) const {
        const auto found = texts_.find(ToUpper(key));
        return found == texts_.end() ? std::string{} : found->second;
    }
    const std::map<std::string, std::string> &All() const { return texts_; }

  private:
    std::map<std::string, std::string> texts_;
};

// A hand of a category whose figures are the given card values and suit.
HandResult HandOf(int16_t category, int value, int otherValue, int suit) {
    // Only the figures that the category is judged by are filled in, the others keep their
    // defaults. The value goes to HighValue for every category without a case of its own, four of
    // a kind and the straights among them.
    HandResult hand;
    hand.Category = category;
    hand.HighSuit = static_cast<int16_t>(suit);
    const auto v = static_cast<int16_t>(value);
    switch (category) {
    case kPair:
        hand.PairValue = v;
        break;
    case kTwoPair:
        hand.PairValue = v;
        hand.SecondPairValue = static_cast<int16_t>(otherValue);
        break;
    case kThreeOfAKind:
        hand.TripsValue = v;
        break;
    case kFullHouse:
        hand.TripsValue = v;
        hand.PairValue = static_cast<int16_t>(otherValue);
        break;
    default:
        hand.HighValue = v;
    }
    return hand;
}

// The same hand with one of its figures lowered (to otherValue, or the other suit).
HandResult Lowered(HandResult hand, Figure figure, int otherValue, int otherSuit) {
    // The change is made blindly: the figure may mean nothing to the hand's category, and the new
    // value may even be the higher one. ShowdownEndings asks DecideShowdown afterwards whether the
    // change decided anything.
    const auto v = static_cast<int16_t>(otherValue);
    switch (figure) {
    case Figure::TopCard:
    case Figure::Four:
        hand.HighValue = v;
        break;
    case Figure::TopSuit:
    case Figure::FlushSuit:
        hand.HighSuit = static_cast<int16_t>(otherSuit);
        break;
    case Figure::Pair:
        hand.PairValue = v;
        break;
    case Figure::LowerPair:
        hand.SecondPairValue = v;
        break;
    case Figure::Three:
        hand.TripsValue = v;
        break;
    }
    return hand;
}

// Every way a showdown can end, as the game words it, with the pack's longest names of ranks
// and suits; and each rank and suit named once more, so that every name is measured.
std::vector<std::pair<std::string, std::set<std::string>>> ShowdownEndings(const ShownTexts &t) {
    std::vector<std::pair<std::string, std::set<std::string>>> endings;
    std::set<std::string> keys;
    // Passed to the game's own wording code in place of a plain lookup, so that keys gathers
    // exactly the entries that this ending asked for.
    const PackText text = [&](std::string_view key) {
        keys.insert(ToUpper(std::string(key)));
        return t(std::string(key));
    };
    const auto add = [&](const HandResult &player, const HandResult &computer) {
        // The ending needs a statement of its own. Building it is what fills keys, and as
        // arguments of one call the two could be evaluated in either order, so the set might be
        // taken before it was filled. The exchange also empties the set for the next ending.
        std::string ending = ShowdownEndingText(text, player, computer);
        endings.emplace_back(std::move(ending), std::exchange(keys, {}));
    };
    // The two longest names of a family of keys ("SdP" 2 to 14), the longest first.
    const auto longest = [&t](const std::string &family, int from, int to) {
        // Lengths are counted in bytes, which only approximates the width on screen: an accented
        // letter in UTF-8 counts as two. With lengths 3, 5 and 4 for the numbers 2, 3 and 4, the
        // pair starts as 2 and 3, becomes 3 and 2 at the second number, and ends as 3 and 4
        // because 4 is longer than 2. Of equal lengths the earlier stays. The two are never the
        // same number, which the endings rely on to make hands that differ.
        std::pair<int, int> best{from, from + 1};
        for (int i = from; i <= to; ++i) {
            const std::size_t length = t(family + std::to_string(i)).size();
            if (length > t(family + std::to_string(best.first)).size())
                best = {i, best.first};
            else if (i != best.first && length > t(family + std::to_string(best.second)).size())
                best.second = i;
        }
        return best;
    };
    const auto [many, many2] = longest("SdP", 2, 14);
    const auto [suit, suit2] = longest("SdS", 1, 4);
    // A hand without a combination has a top card of seven or more, a straight of five or more.
    const auto [highest, highest2] = longest("SdC", 7, 14);
    const auto [top, top2] = longest("SdC", 5, 14);
    const auto topOf = [&](int16_t category) {
        return category == kNoCombination ? std::pair{highest, highest2} : std::pair{top, top2};
    };
    // These categories take their value from the SdC names; the rest take theirs from the SdP
    // names.
    const auto byOne = [](int16_t category) {
        return category == kNoCombination || category == kStraight || category == kStraightFlush;
    };
    const auto widest = [&](int16_t category) {
        return HandOf(category, byOne(category) ? topOf(category).first : many, many2, suit);
    };
    for (int16_t category = kNoCombination; category <= kStraightFlush; ++category) {
        const HandResult hand = widest(category);
        add(hand, hand); // a tie
        for (const Figure figure :
             {Figure::TopCard, Figure::TopSuit, Figure::Pair, Figure::LowerPair, Figure::Three,
              Figure::Four, Figure::FlushSuit}) {
            // The new value has to differ from the present one or the hands would tie. The lower
            // pair of two pairs and the pair of a full house already hold many2, so they get many
            // instead. For the two suit figures this number goes unused, as Lowered takes suit2.
            const int other = figure == Figure::TopCard            ? topOf(category).second
                              : FigureValue(hand, figure) == many2 ? many
                                                                   : many2;
            const HandResult lower = Lowered(hand, figure, other, suit2);
            // Drops figures that do not settle this category, and changes that another figure
            // outweighs. What is left goes in both ways round, so the player wins once and loses
            // once whichever hand is really the better.
            if (DecideShowdown(hand, lower).figure == figure) {
                add(hand, lower);
                add(lower, hand);
            }
        }
        // The outer loop reaches each category too, so two different categories meet in both
        // orders.
        for (int16_t other = kNoCombination; other <= kStraightFlush; ++other)
            if (other != category)
                add(hand, widest(other));
    }
    // Goes through all the ranks, since the endings above use only the longest names. Values 2 to
    // 5 all give a straight up to 5, the lowest there is, and its rival has the same top card but
    // another suit.
    for (int value = 2; value <= 14; ++value) {
        add(HandOf(kPair, value, 0, suit), HandOf(kPair, value, 0, suit));
        add(HandOf(kStraight, std::max(value, 5), 0, suit), HandOf(kStraight, 5, 0, suit2));
    }
    // When other equals suit the two flushes are alike and the ending is a tie; the other three
    // set one suit against another.
    for (int other = 1; other <= 4; ++other)
        add(HandOf(kFlush, 0, 0, suit), HandOf(kFlush, 0, 0, other));
    return endings;
}

// Every text the table shows, built as the game builds it, with the widest numbers.
std::vector<Shown> TextsOf(const ShownTexts &t) {
    std::vector<Shown> shown;
    // The decimal mark comes from the pack, so with a point this is 9999.99, and each text that
    // uses it lists DECIM among its keys.
    const std::string chips = "9999" + t("Decim") + "99";
    const auto bubble = [&](std::string value, std::set<std::string> keys) {
        shown.push_back({"LblMsg", std::move(value), std::move(keys)});
    };
    for (const char *key : {"loadc", "loadn", "saved", "savef", "Newga", "ploff", "Youls", "Ipass",
                            "rain0", "Excel", "GameO", "peref", "WITPL", "autof", "WelcT"})
        bubble(t(key), {ToUpper(key)});
    bubble(t("IamWi") + "\r" + t("IamRe") + " 999999999\r" + t("DoYoA"),
           {"IAMWI", "IAMRE", "DOYOA"});
    bubble(t("IamWi") + "\r" + t("youNc") + "\r" + t("InotR"), {"IAMWI", "YOUNC", "INOTR"});
    bubble(t("YouW1") + "\r" + t("YouW2"), {"YOUW1", "YOUW2"});
    bubble(t("YouW1") + "\r" + t("butNR"), {"YOUW1", "BUTNR"});
    bubble(t("RaiNo") + " 999999999", {"RAINO"});
    // Found by their prefix, so a new MSG key is measured without being named here.
    for (const auto &[key, text] : t.All())
        if (key.starts_with("MSG"))
            bubble(text, {key});
    // The returned vector lives until the loop ends, so its strings and sets can be moved out
    // instead of copied.
    for (auto &[text, keys] : ShowdownEndings(t))
        bubble(std::move(text), std::move(keys));
    bubble(t("SdPass"), {"SDPASS"});
    // What a paid hand pays, with the longest name of a hand.
    for (const char *hand : {"Royal", "Jacks", "FullH"}) {
        // The marks may stand in either order, as each is searched from the start: "%2 for %1"
        // with the hand "Flush" becomes "999999999 for Flush". Only the first occurrence of a mark
        // is filled in, and a mark that the pack leaves out is passed over.
        std::string pays = t("Pays");
        for (const auto &[mark, value] :
             {std::pair{"%1", t(hand)}, std::pair{"%2", std::string("999999999")}})
            if (const auto at = pays.find(mark); at != std::string::npos)
                pays.replace(at, 2, value);
        // Only PAYS is named, as the hands' names have entries of their own just below and a
        // misfit here is laid to the sentence.
        bubble(pays, {"PAYS"});
    }
    for (const char *key : {"Jacks", "TwoPa", "Three", "Strai", "FullH", "Flush", "FourK", "Royal"})
        shown.push_back({"LblPunteggio(1)", t(key), {ToUpper(key)}});
    // Starts at 1 because STAT0 is a text without a box and stands in kWithoutBox. The colon is
    // part of what has to fit.
    for (int i = 1; i <= 7; ++i) {
        const std::string key = "STAT" + std::to_string(i);
        shown.push_back({"FrmStatistic.LblD(0)", t(key) + ":", {key}});
    }
    shown.push_back({"LblFeltPlaceBet", t("FeltP"), {"FELTP"}});
    shown.push_back({"LblFeltBet", t("FeltB"), {"FELTB"}});
    shown.push_back({"LblFeltCredit", t("FeltC"), {"FELTC"}});
    shown.push_back({"LblFeltWin", t("FeltW"), {"FELTW"}});
    shown.push_back({"LblFeltWin", t("FeltS"), {"FELTS"}});
    // A label that can show different texts gets one entry for each, here the advice alone and
    // then the advice followed by the player's own hold. Each is measured by itself, so a misfit
    // names the form that is too long.
    shown.push_back({"LblAdvisor",
                     t("AdvHo") + " 1 2 3 4 5\r" + t("AdvEV") + " " + chips,
                     {"ADVHO", "ADVEV", "DECIM"}});
    shown.push_back(
        {"LblAdvisor",
         t("AdvHo") + " 1 2 3 4 5\r" + t("AdvEV") + " " + chips + " " + t("TrnYo") + " " + chips,
         {"ADVHO", "ADVEV", "TRNYO", "DECIM"}});
    shown.push_back(
        {"LblTrainer", t("TrnOk") + "\r" + t("TrnEV") + " " + chips, {"TRNOK", "TRNEV", "DECIM"}});
    shown.push_back({"LblTrainer",
                     t("TrnBs") + " 1 2 3 4 5  " + t("TrnEV") + " " + chips + "\r" + t("TrnYo") +
                         " #32/32 " + t("TrnEV") + " " + chips + "\r" + t("TrnCo") + " " + chips,
                     {"TRNBS", "TRNEV", "TRNYO", "TRNCO", "DECIM"}});
    shown.push_back({"LblOdds1", t("OddsW") + " ~100" + t("Decim") + "0 %", {"ODDSW", "DECIM"}});
    shown.push_back({"LblOdds2", "100" + t("Decim") + "0 %", {"DECIM"}});
    const std::string value = "9999" + t("Decim") + "9";
    shown.push_back({"LblOdds3",
                     t("OddCl") + " -" + value + "\r" + t("OddPs") + " -" + value,
                     {"ODDCL", "ODDPS", "DECIM"}});
    shown.push_back({"LblOdds3",
                     t("OddRs") + " 999 +" + value + "\r" + t("OddRs") + " 0 +" + value,
                     {"ODDRS", "DECIM"}});
    shown.push_back({"LblOdds3",
                     t("OddGs") + " +" + value + "\r" + t("OddBs") + " ~+9" + value,
                     {"ODDGS", "ODDBS", "DECIM"}});
    shown.push_back({"Info.lblAttendere", t("WITPL"), {"WITPL"}});
    // The ranked holds: the longest row, the hand above them and the button under them.
    shown.push_back({"FrmHolds.LblHold(0)",
                     "32.  " + t("RkNone") + "  \u25C0 " + t("RkYou"),
                     {"RKNONE", "RKYOU"}});
    // The other form of a row: four cards in place of the words for holding none. Each is a ten,
    // the one rank written with two characters, which makes the row as long as it gets.
    shown.push_back({"FrmHolds.LblHold(0)",
                     "32.  10\u2665 10\u2666 10\u2663 10\u2660  \u25C0 " + t("RkYou"),
                     {"RKYOU"}});
    shown.push_back({"FrmHolds.LblHand",
                     "10\u2665 10\u2666 10\u2663 10\u2660 10\u2665   " + t("RkBet") + " 999999999",
                     {"RKBET"}});
    shown.push_back({"FrmHolds.CmdMore", t("RkAll"), {"RKALL"}});
    shown.push_back({"FrmHolds.CmdMore", t("RkBest"), {"RKBEST"}});
    // The tick's box less the box it is ticked in (about 16 px).
    shown.push_back({"Info.ChkAtStart", "MMM " + t("AbSho"), {"ABSHO"}});
    shown.push_back({"Info.LabelSito", t("AbHlp"), {"ABHLP"}});
    shown.push_back({"frmDownload.LblStop", t("DlCan"), {"DLCAN"}});
    shown.push_back({"Info.LblReturn", t("Retur") + " 100" + t("Decim") + "0424 %", {"RETUR"}});
    // Tooltips, the names that screen readers read and why a download failed (told in a
    // message box): drawn in no box of the table.
    for (const auto &[key, text] : t.All())
        if (key.starts_with("TIP") || key.starts_with("AC") || key.starts_with("NET"))
            shown.push_back({"", text, {key}});
    return shown;
}

// A name with a dot is a window and its control, such as "Info.LblReturn"; one without belongs to
// the main form. The result is null when the window is not open or has no such control. It points
// into the form itself, so the window must stay open while it is used.
const Control *BoxOf(Game &g, const std::string &name) {
    const auto dot = name.find('.');
    const Form *form = &g.main;
    if (dot != std::string::npos)
        form = g.windows.Find(name.substr(0, dot));
    if (!form)
        return nullptr;
    const auto id = form->Find(dot == std::string::npos ? name : name.substr(dot + 1));
    return id ? &(*form)[*id] : nullptr;
}

// A text as the checker quotes it: its lines parted by " / ".
std::string Quoted(std::string text) {
    for (auto at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
        text.replace(at, 1, " / ");
    return "\"" + text + "\"";
}

std::string Keys(const std::set<std::string> &keys) {
    std::string list;
    for (const auto &key : keys)
        list += (list.empty() ? "" : " ") + key;
    return list.empty() ? "no key" : list;
}

// Takes each text to its control and measures it in one of two ways. Where the control fits its
// text, the font may shrink first; elsewhere the control's own font has to do, with words wrapped.
// Texts without a control are passed over, for TextsOf lists them only for the sake of their keys.
void MeasureBoxes(Game &g, const ShownTexts &t, std::vector<std::string> &misfits) {
    const QFont base = QApplication::font();
    for (const Shown &s : TextsOf(t)) {
        if (s.control.empty())
            continue;
        const Control *box = BoxOf(g, s.control);
        if (!box) {
            // Tells of a control renamed or a window left closed, which would otherwise drop its
            // texts from the check unnoticed.
            misfits.push_back(s.control + " is not a box of the game (" + Keys(s.keys) + ")");
            continue;
        }
        const QSize size(ToPixels(box->width), ToPixels(box->height));
        const QString text = ToDisplayText(s.text);
        // A blank text would fit any box, so it is reported before the measuring.
        if (text.trimmed().isEmpty()) {
            misfits.push_back(Keys(s.keys) + ": nothing to show in " + s.control);
        } else if (box->fitText) {
            // FittedFont chooses the size, but the text may be too long even for the one it
            // settles on, so the result is measured again. That size goes into the report.
            const QFont font = FittedFont(ToQFont(box->font, base), size, text);
            if (!TextFits(font, size, text, kFittedTextFlags))
                misfits.push_back(Keys(s.keys) + ": " + Quoted(s.text) + " does not fit " +
                                  s.control + " even at " + std::to_string(font.pixelSize()) +
                                  " px");
        } else if (!TextFits(ToQFont(box->font, base), size, text,
                             Qt::AlignLeft | Qt::TextWordWrap)) {
            misfits.push_back(Keys(s.keys) + ": " + Quoted(s.text) + " does not fit " + s.control);
        }
    }
}

// The showdown's messages are written as lines: where the bubble has to wrap a line, no word
// is left alone on the line it wraps to ("left," under "You have no credit").
void MeasureShowdownLines(Game &g, const ShownTexts &t, std::vector<std::string> &misfits) {
    const Control &box = *BoxOf(g, "LblMsg");
    const QSize size(ToPixels(box.width), ToPixels(box.height));
    const std::pair<std::string, std::string> messages[] = {
        {t("IamWi") + "\r" + t("IamRe") + " 999\r" + t("DoYoA"), "IAMWI IAMRE DOYOA"},
        {t("IamWi") + "\r" + t("youNc") + "\r" + t("InotR"), "IAMWI YOUNC INOTR"},
        {t("YouW1") + "\r" + t("YouW2"), "YOUW1 YOUW2"},
        {t("YouW1") + "\r" + t("butNR"), "YOUW1 BUTNR"}};
    std::vector<std::pair<std::string, std::string>> all(std::begin(messages), std::end(messages));
    for (const auto &[ending, keys] : ShowdownEndings(t))
        all.emplace_back(ending, Keys(keys));
    for (const auto &[message, keys] : all) {
        const QString shown = ToDisplayText(message);
        // The size is chosen for the whole message, as in the bubble, and then used for every
        // line. Fitting each line by itself would give short lines a larger font and other breaks.
        const QFont font = FittedFont(ToQFont(box.font, QApplication::font()), size, shown);
        for (const QString &line : shown.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, font);
            layout.beginLayout();
            QStringList wrapped;
            // Each part needs its width before the next is created, because the width decides how
            // many characters the part takes and so where the next one starts. createLine gives an
            // invalid part once the text is used up.
            for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
                part.setLineWidth(size.width());
                // Trimmed because a part can carry the space it was broken at, and the test below
                // takes a space as the sign of a second word.
                wrapped << line.mid(part.textStart(), part.textLength()).trimmed();
            }
            layout.endLayout();
            // A line that did not wrap has one part and passes, even if it is a single word. "You
            // have no credit left," broken before "left," has two parts, and the last holds no
            // space, so it is reported. Only the last part is judged.
            if (wrapped.size() > 1 && !wrapped.back().contains(QLatin1Char(' ')))
                misfits.push_back(keys + ": \"" + wrapped.back().toStdString() +
                                  "\" alone after \"" + wrapped.front().toStdString() +
                                  "\" in LblMsg");
        }
    }
}

// Lettering is drawn into a button's picture on one line, so the question is how far the words are
// narrowed and not whether they wrap. BtSet and its like are therefore kept out of TextsOf and
// stand in kWithoutBox.
void MeasureButtons(Game &g, const ShownTexts &t, std::vector<std::string> &misfits) {
    const MainForm &m = g.main;
    struct Lettered {
        ControlId button;
        int picture;
        std::string words;
        const char *key;
    };
    // One button can appear several times, once for each picture or wording it takes: guessFirst
    // is lettered as red and as up, and ok also carries an amount of three figures. One hold
    // button stands for the whole row.
    const std::vector<Lettered> buttons = {
        {m.holds[1], picture::kHoldLit, t("BtHold"), "BTHOLD"},
        {m.newGame, picture::kNew, t("BtNew"), "BTNEW"},
        {m.load, picture::kLoad, t("BtLoad"), "BTLOAD"},
        {m.save, picture::kSave, t("BtSave"), "BTSAVE"},
        {m.menu, picture::kSetButton, t("BtSet"), "BTSET"},
        {m.leave, picture::kExitButton, t("BtExit"), "BTEXIT"},
        {m.guessFirst, picture::kRed, t("BtRed"), "BTRED"},
        {m.guessSecond, picture::kBlack, t("BtBlack"), "BTBLACK"},
        {m.guessFirst, picture::kUp, t("BtUp"), "BTUP"},
        {m.guessSecond, picture::kDown, t("BtDown"), "BTDOWN"},
        {m.ok, picture::kOk, t("BtOk"), "BTOK"},
        {m.ok, picture::kOk, t("BtCall") + " 999", "BTCALL"},
        {m.ok, picture::kOk, t("BtRaise") + " 999", "BTRAISE"},
        {m.pass, picture::kPass, t("BtPass"), "BTPASS"},
    };
    for (const Lettered &b : buttons) {
        const Control &box = m[b.button];
        // A stretched picture takes the size of its control, any other keeps its own size whatever
        // the control measures.
        const QSize size = box.stretch ? QSize(ToPixels(box.width), ToPixels(box.height))
                                       : PictureCache::SizeOf(b.picture);
        const QString words = QString::fromStdString(b.words);
        if (words.trimmed().isEmpty())
            misfits.push_back(std::string(b.key) + ": nothing to letter on " + box.Key());
        // Narrowed to 80 % at most, the words keep their height.
        else if (artwork::letteringFit(b.picture, size, words) < 0.8)
            misfits.push_back(std::string(b.key) + ": \"" + b.words + "\" is squeezed on " +
                              box.Key());
    }
    // The line under the About window's title, lettered over its stretched picture.
    const Control &picture = *BoxOf(g, "Info.Picture");
    // Lettered like the buttons and held to the same limit of 0.8, but always at the control's
    // size.
    const QString subtitle = QString::fromStdString(t("AbSub"));
    if (artwork::letteringFit(picture::kAboutBackground,
                              QSize(ToPixels(picture.width), ToPixels(picture.height)),
                              subtitle) < 0.8)
        misfits.push_back("ABSUB: \"" + t("AbSub") + "\" is squeezed on Info.Picture");
}

} // namespace

// Leaves the windows open and the advisor's menu item checked, as the measuring needs both. The
// item has to be checked before the About window is built, because the window takes up that state
// when it is made.
void OpenWindowsWithTexts(Game &g) {
    g.main[g.main.mnuAdvisor].checked = true;
    // Opened anew, the About window shows the return the advisor gives.
    if (g.windows.Find("Info"))
        g.windows.Close("Info");
    ShowAboutWindow(g);
    if (!g.windows.Find("FrmStatistic"))
        ShowStatisticsWindow(g);
    coach::ShowRankedHolds(g);
    if (!g.windows.Find("frmDownload"))
        g.windows.Open(MakeDownloadForm());
}

// The findings come in the order of the three checks. A text can appear in more than one of them,
// since fitting the bubble and breaking well inside it are judged apart.
std::vector<std::string> TextsThatDoNotFit(Game &g, const std::vector<LanguageEntry> &pack,
                                           const std::vector<LanguageEntry> &english) {
    const ShownTexts texts(pack, english);
    std::vector<std::string> misfits;
    MeasureBoxes(g, texts, misfits);
    MeasureShowdownLines(g, texts, misfits);
    MeasureButtons(g, texts, misfits);
    return misfits;
}

std::vector<std::string> KeysPlacedNowhere(const std::vector<LanguageEntry> &pack) {
    // English is left empty so that the MSG, TIP, AC and NET keys found by prefix are the pack's
    // own. The keys named outright in TextsOf are placed even when the pack lacks them, as their
    // texts merely come out empty.
    const ShownTexts texts(pack, {});
    std::set<std::string> placed = kWithoutBox;
    for (const Shown &s : TextsOf(texts))
        placed.insert(s.keys.begin(), s.keys.end());
    std::vector<std::string> nowhere;
    // The answer follows the order of the pack, and a key that occurs twice there is listed twice.
    for (const auto &entry : pack)
        if (!placed.contains(entry.key))
            nowhere.push_back(entry.key);
    return nowhere;
}

} // namespace quintaro::packcheck
