/*
 * Finds the language packs on disk, offers them as menu entries and puts the texts of the chosen
 * one on the table's controls. BuildLanguageMenu has to run before a pack is chosen, since the
 * captions it writes on the menu entries serve as the list of packs: lookups by name, by place and
 * by locale read them back. StoredPack turns a saved setting into a menu index; ChooseLanguage
 * keeps an index, saves it and applies it. GetText reads the loaded table first and the built-in
 * English second, so a pack may be incomplete.
 */
#include "language/language.h"

#include "coach/double_up_odds_panel.h"
#include "coach/trainer.h"
#include "language/category_keys.h"
#include "language/english_texts.h"
#include "presentation/advisor.h"
#include "presentation/button_captions.h"
#include "presentation/main_form.h"
#include "presentation/messages.h"
#include "presentation/meters.h"
#include "presentation/stage.h"
#include "presentation/tooltips.h"
#include "storage/settings.h"

#include <algorithm>
#include <charconv>

namespace quintaro {
namespace {

constexpr int kMaxPacks = 20;

// The entry of folder whose name matches name without regard to case, or "".
std::string FindIgnoringCase(Stage &g, const std::string &folder, const std::string &name) {
    const std::string wanted = ToUpper(name);
    std::vector<std::string> entries = g.ports.files.List(folder);
    // Sorted, so that of two names that differ only in case the same one is taken whatever order
    // the folder is listed in.
    std::sort(entries.begin(), entries.end());
    for (const auto &entry : entries)
        if (ToUpper(entry) == wanted)
            return folder + "/" + entry;
    return {};
}

std::string LanguageFolder(Stage &g) {
    return FindIgnoringCase(g, g.info.dataFolder, "Language");
}

// The name must be longer than the extension: a bare ".res" would give an empty caption, which
// PackListed takes for an unused entry.
bool HasPackExtension(const std::string &file) {
    return file.size() > 4 && ToUpper(file.substr(file.size() - 4)) == ".RES";
}

// One entry is enough, if its text is not empty and its key is one that the built-in English has a
// text for.
bool HoldsAGameText(const std::vector<LanguageEntry> &entries) {
    return std::any_of(entries.begin(), entries.end(), [](const LanguageEntry &entry) {
        return !entry.text.empty() && !EnglishTexts().GetText(entry.key).empty();
    });
}

} // namespace

std::string GetText(const Stage &g, std::string_view key) {
    std::string text = g.language.texts.GetText(key);
    return text.empty() ? EnglishTexts().GetText(key) : text;
}

std::string FilledText(const Stage &g, std::string_view key, const std::string &first,
                       const std::string &second) {
    return FillIn(GetText(g, key), first, second);
}

// Each mark is replaced once, at its first place, and a text without it stays as it is: "%1 of %2"
// with "3" and "8" becomes "3 of 8".
std::string FillIn(std::string text, const std::string &first, const std::string &second) {
    for (const auto &[mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}})
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, *value);
    return text;
}

// Each early return leaves the texts loaded before in use; only a file that was read replaces
// them.
void LoadLanguage(Stage &g, const std::string &name) {
    const std::string folder = LanguageFolder(g);
    if (folder.empty() || name.empty())
        return;
    const std::string path = FindIgnoringCase(g, folder, name + ".res");
    if (path.empty() || !g.ports.files.IsFile(path))
        return;
    if (const auto content = g.ports.files.ReadAll(path, kLargestTextFile))
        g.language.texts.Replace(ParseLanguagePack(*content));
}

void BuildLanguageMenu(Stage &g) {
    const std::string folder = LanguageFolder(g);
    if (folder.empty())
        return;
    // A file that holds none of the game's texts (empty, damaged, something else named .res)
    // would blank the table: it is not offered.
    std::vector<std::string> packs;
    for (auto &file : g.ports.files.List(folder)) {
        const std::string path = folder + "/" + file;
        if (!HasPackExtension(file) || !g.ports.files.IsFile(path))
            continue;
        const auto content = g.ports.files.ReadAll(path, kLargestTextFile);
        if (content && HoldsAGameText(ParseLanguagePack(*content)))
            packs.push_back(file);
    }
    // Sorted before the cut, so a menu index depends on the names alone; of more than twenty packs
    // the last in order are left out.
    std::sort(packs.begin(), packs.end());
    for (std::size_t i = 0; i < packs.size() && i < kMaxPacks; ++i) {
        Control &item = g.main[g.main.mnuLanguage[i]];
        item.caption = packs[i].substr(0, packs[i].size() - 4);
        item.visible = true;
    }
}

namespace {

// "it" of "it_IT.UTF-8@euro", lower case.
std::string LanguageOf(const std::string &locale) {
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

} // namespace

// Goes through the colon-separated list in order of preference and returns the menu index of the
// first language that a pack speaks, else 0. With packs whose Locale values are "en" and "it",
// "de_DE:it_IT:en" finds no "de", then gives 1 for "it".
int PackForLocale(Stage &g, const std::string &languages) {
    const std::string folder = LanguageFolder(g);
    if (folder.empty())
        return 0;
    std::vector<std::string> spoken; // the Locale of each listed pack
    for (int i = 0; i < kMaxPacks && PackListed(g, i); ++i) {
        const std::string path = FindIgnoringCase(
            g, folder, g.main[g.main.mnuLanguage[static_cast<std::size_t>(i)]].caption + ".res");
        const auto content =
            path.empty() ? std::nullopt : g.ports.files.ReadAll(path, kLargestTextFile);
        LanguageTable pack;
        if (content)
            pack.Replace(ParseLanguagePack(*content));
        // A pack that could not be read still adds an entry, an empty one, so that positions in
        // spoken stay equal to menu indices.
        spoken.push_back(LanguageOf(pack.GetText("Locale")));
    }
    for (std::size_t start = 0; start <= languages.size();) {
        const std::size_t end = std::min(languages.find(':', start), languages.size());
        const std::string wanted = LanguageOf(languages.substr(start, end - start));
        start = end + 1;
        // An empty name would match a pack without a Locale; C and POSIX name no language.
        if (wanted.empty() || wanted == "c" || wanted == "posix")
            continue;
        if (const auto found = std::find(spoken.begin(), spoken.end(), wanted);
            found != spoken.end())
            return static_cast<int>(found - spoken.begin());
    }
    return 0;
}

// The caption doubles as the mark of a used entry. The range is tested first, so an index outside
// the menu gives false.
bool PackListed(const Stage &g, int index) {
    return index >= 0 && index < kMaxPacks &&
           !g.main[g.main.mnuLanguage[static_cast<std::size_t>(index)]].caption.empty();
}

void ApplyLanguage(Stage &g) {
    MainForm &m = g.main;
    const int index = std::clamp(g.language.index, 0, kMaxPacks - 1);
    // An entry without a pack has an empty caption, for which LoadLanguage changes nothing; the
    // captions below are then filled from the texts already loaded.
    LoadLanguage(g, m[m.mnuLanguage[static_cast<std::size_t>(index)]].caption);
    for (int i = 1; i <= 8; ++i)
        m[m.paytableNames[static_cast<std::size_t>(i)]].caption = GetText(g, PaytableRowTextKey(i));
    for (int i = 1; i <= 8; ++i)
        m[m.paytableNames[static_cast<std::size_t>(i + 10)]].caption =
            m[m.paytableNames[static_cast<std::size_t>(i)]].caption;
    const std::pair<const char *, ControlId> captions[] = {
        {"raise", m.raiseLabel},    {"raise", m.raiseShadow},   {"Autom", m.mnuAutostart},
        {"Advisor", m.mnuAdvisor},  {"Trainr", m.mnuTrainer},   {"Odds", m.mnuOdds},
        {"Histo", m.mnuHistory},    {"Resta", m.mnuRestart},    {"Load", m.mnuLoad},
        {"PlayO", m.mnuGames},      {"Heart", m.mnuHeartbeat},  {"RedBl", m.mnuRedAndBlack},
        {"UpDow", m.mnuUpAndDown},  {"Exit", m.mnuClose},       {"langu", m.mnuLanguages},
        {"upgra", m.mnuUpgrade},    {"Stat0", m.mnuStatistic},  {"FeltP", m.LblFeltPlaceBet},
        {"FeltB", m.LblFeltBet},    {"FeltC", m.LblFeltCredit}, {"FullS", m.mnuFullScreen},
        {"Speed", m.mnuSpeed},      {"RkTtl", m.mnuRanking},    {"SpeedN", m.mnuSpeeds[0]},
        {"SpeedF", m.mnuSpeeds[1]}, {"SpeedI", m.mnuSpeeds[2]}, {"SpeedR", m.mnuSpeeds[3]},
        {"FairD", m.mnuFairDeal}};
    for (const auto &[key, id] : captions)
        m[id].caption = GetText(g, key);
    ApplyToolTips(g);
    LetterButtons(g);
    ShowMeters(g); // the win meter's caption
    // A pack without praise keeps the list in use.
    if (auto praise = g.language.texts.PraiseTexts(); !praise.empty())
        g.language.praise = std::move(praise);
}

namespace {

// The menu entry of the pack named name, without regard to case, or -1.
int ListedPackNamed(const Stage &g, const std::string &name) {
    const std::string wanted = ToUpper(name);
    for (int i = 0; i < kMaxPacks && PackListed(g, i); ++i)
        if (ToUpper(g.main[g.main.mnuLanguage[static_cast<std::size_t>(i)]].caption) == wanted)
            return i;
    return -1;
}

} // namespace

int StoredPack(Stage &g, const std::string &stored) {
    if (const int named = ListedPackNamed(g, stored); named >= 0)
        return named;
    // Earlier versions stored the entry's place in the menu, 0..19.
    int place = -1;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), place);
    // The whole string must be a number: "12" is place 12, while "12a" and an empty setting go on
    // to the locale, as does a place with no pack.
    if (error == std::errc{} && end == stored.data() + stored.size() && PackListed(g, place))
        return place;
    // A first start, or the pack is gone: the desktop's language.
    return PackForLocale(g, g.info.locale);
}

void Salvalingua(Stage &g) {
    // By name: a pack added beside the others moves them in the menu.
    const std::string name =
        PackListed(g, g.language.index)
            ? g.main[g.main.mnuLanguage[static_cast<std::size_t>(g.language.index)]].caption
            : std::string{};
    // An index with no pack stores an empty name, which StoredPack matches to no entry and so
    // resolves by locale.
    WriteSetting(g, "lingua", name);
    for (int i = 0; i < kMaxPacks; ++i)
        g.main[g.main.mnuLanguage[static_cast<std::size_t>(i)]].checked = i == g.language.index;
}

// The index is set first because both Salvalingua and ApplyLanguage read it from the stage.
void ChooseLanguage(Stage &g, int index) {
    g.language.index = index;
    Salvalingua(g);
    ApplyLanguage(g);
    // The texts the table builds from the pack as the game goes follow at once.
    if (g.main[g.main.raiseLabel].visible)
        ShowRaiseCaption(g);
    UpdateAdvisorPanel(g);
    coach::UpdateTrainerPlaque(g);
    coach::UpdateOddsLabels(g);
}

} // namespace quintaro
