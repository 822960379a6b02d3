// Every text of both language packs measured with the real fonts against the box it is shown
// in: the speech bubble's text (made smaller where needed, never below its smallest size),
// the paytable, the statistics, the felt's lettering, the advisor's and the trainer's plaques
// and the double-up odds.
#include "language/language_pack.h"
#include "shell_fixture.h"
#include "ui/about_window.h"
#include "ui/statistics_window.h"
#include "window/model_font.h"
#include "window/twips.h"

#include <QApplication>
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
    "PLAYO", "HEART", "REDBL",  "UPDOW", "ADVISOR", "TRAINR", "ODDS",   "HISTO", "AUTOM",
    "LANGU", "RESTA", "LOAD",   "STAT0", "UPGRA",   "EXIT",   "RAISE",  "FULLS", "SAVEP",
    "SAVEX", "VERU1", "VERU2",  "VERU3", "VERU4",   "VERU5",  "VERU6",  "VERU7", "HISOF",
    "HISMV", "HISAL", "HISMI",  "HISSA", "HISSF",   "HISHA",  "HISRE",  "HISAC", "HISCO",
    "HISBE", "HISCR", "HISFR",  "HISSE", "HISPE",   "HISNO",  "PAIR",   "HISC0", "HISC1",
    "HISC2", "HISC3", "HISC4",  "HISC5", "HISC6",   "HISC7",  "HISC8",  "HISC9", "HISCA",
    "HISCB", "HISCC", "LOCALE", "SPEED", "SPEEDN",  "SPEEDF", "SPEEDI", "HISBD"};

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
                             " " + t("TrnEV") + " 9999.99\r" + t("TrnCo") + " 9999.99",
                         {"TRNBS", "TRNEV", "TRNYO", "TRNCO"}});
        shown.push_back({"LblOdds1", t("OddsW") + " ~100.0 %", {"ODDSW"}});
        shown.push_back({"LblOdds2", "100.0 %", {}});
        shown.push_back({"Info.lblAttendere", t("WITPL"), {"WITPL"}});
        shown.push_back({"Info.LblReturn", t("Retur") + " 100.0424 %", {"RETUR"}});
        // Tooltips, and the names that screen readers read: drawn in no box of the table.
        for (const auto &entry : pack)
            if (entry.key.starts_with("TIP") || entry.key.starts_with("AC"))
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
    // The About window with the return and the statistics window hold boxes too.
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

INSTANTIATE_TEST_SUITE_P(Packs, TextsFit, testing::Values("English", "Italiano"));

} // namespace
} // namespace quintaro::shell
