// Every text of both language packs measured with the real fonts against the box it is shown
// in: the speech bubble's text (made smaller where needed, never below its smallest size),
// the paytable, the statistics, the felt's lettering, the advisor's and the trainer's plaques
// and the double-up odds; and the words lettered on the buttons, which may be narrowed a little
// but never made smaller.
#include "artwork/artwork.h"
#include "coach/ranked_holds_window.h"
#include "language/language_pack.h"
#include "presentation/pictures.h"
#include "shell_fixture.h"
#include "ui/about_window.h"
#include "ui/statistics_window.h"
#include "window/model_font.h"
#include "window/picture_cache.h"
#include "window/twips.h"

#include <QApplication>
#include <QTextLayout>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace quintaro::shell {
namespace {

std::vector<LanguageEntry> Pack(const std::string &name) {
    std::ifstream file(std::string(QUINTARO_GAME_DIR) + "/Language/" + name + ".res",
                       std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return ParseLanguagePack(content.str());
}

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
    "HISCC", "LOCALE", "SPEED", "SPEEDN", "SPEEDF", "SPEEDI", "HISBD", "RKTTL", "HISCD", "HISE0",
    "HISE1", "HISE2", "HISE3", "HISWA", "HISNH", "HISBZ",
    // Asked in message boxes; lettered on the buttons (measured by the test of the buttons).
    "SAVER", "SAVNW", "SAVLD", "KEPTQ", "PASSQ", "BTHOLD", "BTNEW", "BTLOAD", "BTSAVE", "BTSET", "BTEXIT",
    "BTRED", "BTBLACK", "BTUP", "BTDOWN", "BTOK", "BTCALL", "BTRAISE", "BTPASS",
    // The strategy's hold patterns, printed by quintaro-cli strategy.
    "STNONE", "STROYAL", "STSF", "STFOUR", "STFULL", "STFLUSH", "STSTR", "STTRIPS", "STTWOP",
    "STHIGHP", "STLOWP", "ST4ROY", "ST4SF", "ST4FL", "ST4OUT", "ST4IN", "ST3ROY", "ST3SF", "ST3FL",
    "STSUIT", "STOFF", "STALONE"};

struct Shown {
    std::string control; // the label the text is shown in
    std::string text;
    std::set<std::string> keys; // the pack's keys the text is made of
};

class TextsFit : public ShellTest, public testing::WithParamInterface<const char *> {
  protected:
    // Every text the table shows, built as the game builds it, with the widest numbers.
    std::vector<Shown> TextsOf(const std::vector<LanguageEntry> &pack) {
        std::map<std::string, std::string> text;
        for (const auto &entry : pack)
            text.emplace(entry.key, entry.text);
        const auto t = [&](const char *key) { return text[ToUpper(key)]; };
        std::vector<Shown> shown;
        const auto bubble = [&](std::string value, std::set<std::string> keys) {
            shown.push_back({"LblMsg", std::move(value), std::move(keys)});
        };
        for (const char *key : {"loadc", "loadn", "saved", "savef", "Newga", "ploff", "Youls",
                                "Ipass", "rain0", "Excel", "GameO", "peref", "WITPL", "autof"})
            bubble(t(key), {ToUpper(key)});
        bubble(t("IamWi") + "\r" + t("IamRe") + " 999999999\r" + t("DoYoA"),
               {"IAMWI", "IAMRE", "DOYOA"});
        bubble(t("IamWi") + "\r" + t("youNc") + "\r" + t("InotR"), {"IAMWI", "YOUNC", "INOTR"});
        bubble(t("YouW1") + "\r" + t("YouW2"), {"YOUW1", "YOUW2"});
        bubble(t("YouW1") + "\r" + t("butNR"), {"YOUW1", "BUTNR"});
        bubble(t("RaiNo") + " 999999999", {"RAINO"});
        for (const auto &entry : pack)
            if (entry.key.starts_with("MSG"))
                bubble(entry.text, {entry.key});
        // A showdown's ending with the longest names of hands, and the pass.
        for (const char *result : {"SdWon", "SdLost"})
            for (const char *reason : {"SdHigh", "SdTie"})
                bubble(t(result) + "\r" + t("SdYou") + " " + t("Royal") + "\r" + t("SdMe") + " " +
                           t("Three") + "\r" + t(reason),
                       {ToUpper(result), "SDYOU", "SDME", ToUpper(reason)});
        bubble(t("SdWon") + "\r" + t("SdYou") + " " + t("HighC") + "\r" + t("SdMe") + " " +
                   t("Pair"),
               {"HIGHC", "PAIR"});
        bubble(t("SdPass"), {"SDPASS"});
        const char *rows[] = {"Jacks", "TwoPa", "Three", "Strai",
                              "FullH", "Flush", "FourK", "Royal"};
        for (const char *key : rows)
            shown.push_back({"LblPunteggio(1)", t(key), {ToUpper(key)}});
        for (int i = 1; i <= 7; ++i) {
            const std::string key = "STAT" + std::to_string(i);
            shown.push_back({"FrmStatistic.LblD(0)", text[key] + ":", {key}});
        }
        shown.push_back({"LblFeltPlaceBet", t("FeltP"), {"FELTP"}});
        shown.push_back({"LblFeltBet", t("FeltB"), {"FELTB"}});
        shown.push_back({"LblFeltCredit", t("FeltC"), {"FELTC"}});
        shown.push_back({"LblAdvisor",
                         t("AdvHo") + " 1 2 3 4 5\r" + t("AdvEV") + " 9999.99",
                         {"ADVHO", "ADVEV"}});
        shown.push_back(
            {"LblAdvisor",
             t("AdvHo") + " 1 2 3 4 5\r" + t("AdvEV") + " 9999.99 " + t("TrnYo") + " 9999.99",
             {"ADVHO", "ADVEV", "TRNYO"}});
        shown.push_back(
            {"LblTrainer", t("TrnOk") + "\r" + t("TrnEV") + " 9999.99", {"TRNOK", "TRNEV"}});
        shown.push_back({"LblTrainer",
                         t("TrnBs") + " 1 2 3 4 5  " + t("TrnEV") + " 9999.99\r" + t("TrnYo") +
                             " #32/32 " + t("TrnEV") + " 9999.99\r" + t("TrnCo") + " 9999.99",
                         {"TRNBS", "TRNEV", "TRNYO", "TRNCO"}});
        shown.push_back({"LblOdds1", t("OddsW") + " ~100.0 %", {"ODDSW"}});
        shown.push_back({"LblOdds2", "100.0 %", {}});
        shown.push_back(
            {"LblOdds3", t("OddCl") + " -9999.9\r" + t("OddPs") + " -9999.9", {"ODDCL", "ODDPS"}});
        shown.push_back(
            {"LblOdds3", t("OddRs") + " 999 +9999.9\r" + t("OddRs") + " 0 +9999.9", {"ODDRS"}});
        shown.push_back({"LblOdds3",
                         t("OddGs") + " +9999.9\r" + t("OddBs") + " ~+99999.9",
                         {"ODDGS", "ODDBS"}});
        shown.push_back({"Info.lblAttendere", t("WITPL"), {"WITPL"}});
        // The ranked holds: the longest row, the hand above them and the button under them.
        shown.push_back({"FrmHolds.LblHold(0)",
                         "32.  " + t("RkNone") + "  \u25C0 " + t("RkYou"),
                         {"RKNONE", "RKYOU"}});
        shown.push_back({"FrmHolds.LblHold(0)",
                         "32.  10\u2665 10\u2666 10\u2663 10\u2660  \u25C0 " + t("RkYou"),
                         {"RKYOU"}});
        shown.push_back(
            {"FrmHolds.LblHand",
             "10\u2665 10\u2666 10\u2663 10\u2660 10\u2665   " + t("RkBet") + " 999999999",
             {"RKBET"}});
        shown.push_back({"FrmHolds.CmdMore", t("RkAll"), {"RKALL"}});
        shown.push_back({"FrmHolds.CmdMore", t("RkBest"), {"RKBEST"}});
        // The tick's box less the box it is ticked in (about 16 px).
        shown.push_back({"Info.ChkAtStart", "MMM " + t("AbSho"), {"ABSHO"}});
        shown.push_back({"Info.LblReturn", t("Retur") + " 100.0424 %", {"RETUR"}});
        // Tooltips, the names that screen readers read and why a download failed (told in a
        // message box): drawn in no box of the table.
        for (const auto &entry : pack)
            if (entry.key.starts_with("TIP") || entry.key.starts_with("AC") ||
                entry.key.starts_with("NET"))
                shown.push_back({"", entry.text, {entry.key}});
        return shown;
    }

    const Control *BoxOf(const std::string &name) {
        const auto dot = name.find('.');
        const Form *form = &game->main;
        if (dot != std::string::npos)
            form = game->windows.Find(name.substr(0, dot));
        if (!form)
            return nullptr;
        const auto id = form->Find(dot == std::string::npos ? name : name.substr(dot + 1));
        return id ? &(*form)[*id] : nullptr;
    }
};

TEST_P(TextsFit, EveryTextOfThePackFitsItsBox) {
    // The About window with the return, the statistics window and the ranked holds of a dealt
    // hand hold boxes too.
    StartNewGame();
    Click(TableControl("ImgButGioca"));
    coach::ShowRankedHolds(*game);
    game->main[game->main.mnuAdvisor].checked = true;
    ShowAboutWindow(*game);
    ShowStatisticsWindow(*game);
    const auto pack = Pack(GetParam());
    ASSERT_FALSE(pack.empty());
    const std::vector<Shown> shown = TextsOf(pack);
    std::set<std::string> placed = kWithoutBox;
    const QFont base = QApplication::font();
    for (const Shown &s : shown) {
        placed.insert(s.keys.begin(), s.keys.end());
        if (s.control.empty())
            continue; // a tooltip
        const Control *box = BoxOf(s.control);
        ASSERT_TRUE(box) << s.control;
        const QSize size(ToPixels(box->width), ToPixels(box->height));
        const QString text = ToDisplayText(s.text);
        EXPECT_FALSE(s.text.empty() || text.trimmed().isEmpty()) << *s.keys.begin();
        if (box->fitText) {
            const QFont font = FittedFont(ToQFont(box->font, base), size, text);
            EXPECT_TRUE(TextFits(font, size, text, kFittedTextFlags))
                << GetParam() << ": \"" << s.text << "\" does not fit " << s.control << " even at "
                << font.pixelSize() << " px";
        } else {
            EXPECT_TRUE(
                TextFits(ToQFont(box->font, base), size, text, Qt::AlignLeft | Qt::TextWordWrap))
                << GetParam() << ": \"" << s.text << "\" does not fit " << s.control;
        }
    }
    for (const auto &entry : pack)
        EXPECT_TRUE(placed.contains(entry.key)) << entry.key << " is shown in no box of this test";
}

// The showdown's messages are written as lines: where the bubble has to wrap a line, no word is
// left alone on the line it wraps to ("left," under "You have no credit").
TEST_P(TextsFit, HeartbeatMessagesLeaveNoWordAloneOnALine) {
    std::map<std::string, std::string> text;
    for (const auto &entry : Pack(GetParam()))
        text.emplace(entry.key, entry.text);
    const auto t = [&](const char *key) { return text[ToUpper(key)]; };
    const Control &box = *BoxOf("LblMsg");
    const QSize size(ToPixels(box.width), ToPixels(box.height));
    for (const std::string &message :
         {t("IamWi") + "\r" + t("IamRe") + " 999\r" + t("DoYoA"),
          t("IamWi") + "\r" + t("youNc") + "\r" + t("InotR"), t("YouW1") + "\r" + t("YouW2"),
          t("YouW1") + "\r" + t("butNR")}) {
        const QString shown = ToDisplayText(message);
        const QFont font = FittedFont(ToQFont(box.font, QApplication::font()), size, shown);
        for (const QString &line : shown.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, font);
            layout.beginLayout();
            QStringList wrapped;
            for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
                part.setLineWidth(size.width());
                wrapped << line.mid(part.textStart(), part.textLength()).trimmed();
            }
            layout.endLayout();
            if (wrapped.size() > 1) {
                EXPECT_TRUE(wrapped.back().contains(QLatin1Char(' ')))
                    << GetParam() << ": \"" << wrapped.back().toStdString() << "\" alone after \""
                    << wrapped.front().toStdString() << "\"";
            }
        }
    }
}

TEST_P(TextsFit, EveryButtonsWordsFitItsButton) {
    std::map<std::string, std::string> text;
    for (const auto &entry : Pack(GetParam()))
        text.emplace(entry.key, entry.text);
    const MainForm &m = game->main;
    struct Lettered {
        ControlId button;
        int picture;
        std::string words;
    };
    const auto t = [&](const char *key) { return text[ToUpper(key)]; };
    const std::vector<Lettered> buttons = {
        {m.ImgButHold[1], picture::kHoldLit, t("BtHold")},
        {m.ImgButNew, picture::kNew, t("BtNew")},
        {m.ImgButLoad, picture::kLoad, t("BtLoad")},
        {m.ImgButSave, picture::kSave, t("BtSave")},
        {m.ImgButSet, picture::kSetButton, t("BtSet")},
        {m.ImgButEnd, picture::kExitButton, t("BtExit")},
        {m.ImgButRaise1, picture::kRed, t("BtRed")},
        {m.ImgButRaise2, picture::kBlack, t("BtBlack")},
        {m.ImgButRaise1, picture::kUp, t("BtUp")},
        {m.ImgButRaise2, picture::kDown, t("BtDown")},
        {m.ImgButRaise3, picture::kOk, t("BtOk")},
        {m.ImgButRaise3, picture::kOk, t("BtCall") + " 999"},
        {m.ImgButRaise3, picture::kOk, t("BtRaise") + " 999"},
        {m.ImgButPass, picture::kPass, t("BtPass")},
    };
    for (const Lettered &b : buttons) {
        const Control &box = m[b.button];
        const QSize size = box.stretch ? QSize(ToPixels(box.width), ToPixels(box.height))
                                       : PictureCache::SizeOf(b.picture);
        const QString words = QString::fromStdString(b.words);
        EXPECT_FALSE(words.trimmed().isEmpty()) << box.Key();
        // Narrowed to 80 % at most, the words keep their height.
        EXPECT_GE(artwork::letteringFit(b.picture, size, words), 0.8)
            << GetParam() << ": \"" << b.words << "\" is squeezed on " << box.Key();
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, TextsFit, testing::Values("English", "Italiano"));

} // namespace
} // namespace quintaro::shell
