// quintaro-pack-check: checks language packs against the game. For each pack it lists the keys
// the pack lacks, the keys the game does not know, the keys the program no longer looks up, and
// the texts that do not fit the place the table shows them in, measured with the table's own
// fonts. It exits with 1 when it lists anything.
//   quintaro-pack-check PACK.res...
//   quintaro-pack-check --template   (a new pack to translate, on standard output)
#include "headless_game.h"
#include "pack_fit.h"
#include "pack_keys.h"
#include "ui/startup.h"
#include "window/model_font.h"

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

using namespace quintaro;

// Settings kept for the run only: the check writes nothing of the player's.
class RunSettings : public SettingsStore {
  public:
    std::string Read(const std::string &, const std::string &, const std::string &key,
                     const std::string &fallback) override {
        const auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second;
    }
    bool Write(const std::string &, const std::string &, const std::string &key,
               const std::string &value) override {
        values_[key] = value;
        return true;
    }

  private:
    std::map<std::string, std::string> values_;
};

std::optional<std::string> ReadFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void List(const std::string &pack, const char *what, const std::vector<std::string> &items) {
    for (const auto &item : items)
        std::printf("%s: %s %s\n", pack.c_str(), what, item.c_str());
}

} // namespace

int main(int argc, char **argv) {
    const std::string source = QUINTARO_SOURCE_DIR;
    const auto englishContent = ReadFile(source + "/language-packs/English.res");
    if (!englishContent) {
        std::fprintf(stderr, "quintaro-pack-check: cannot read %s/language-packs/English.res\n",
                     source.c_str());
        return 2;
    }
    if (argc == 2 && std::string(argv[1]) == "--template") {
        std::fputs(packcheck::PackTemplate(*englishContent).c_str(), stdout);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs("usage: quintaro-pack-check PACK.res...\n"
                   "       quintaro-pack-check --template\n",
                   stderr);
        return 2;
    }
    // Fonts are measured without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    shell::InstallFontSubstitutions();

    const auto english = ParseLanguagePack(*englishContent);
    const auto inUse = packcheck::KeysNamedInSources(
        {source + "/core", source + "/shell", source + "/cli", source + "/adapters"}, english);
    RunSettings settings;
    ProgramInfo info;
    info.folder = info.dataFolder = QUINTARO_GAME_DIR;
    info.exeName = "quintaro";
    HeadlessGame headless(settings, nullptr, nullptr, nullptr, info, 1);
    Game &g = headless.game;
    LoadMain(g);
    packcheck::OpenWindowsWithTexts(g);

    int listed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const auto content = ReadFile(path);
        if (!content) {
            std::printf("%s: cannot be read\n", path.c_str());
            ++listed;
            continue;
        }
        const auto pack = ParseLanguagePack(*content);
        const auto keys = packcheck::CheckKeys(pack, english, inUse);
        const auto misfits = packcheck::TextsThatDoNotFit(g, pack, english);
        List(path, "missing key", keys.missing);
        List(path, "unknown key", keys.unknown);
        List(path, "unused key", keys.unused);
        List(path, "does not fit:", misfits);
        const auto found =
            keys.missing.size() + keys.unknown.size() + keys.unused.size() + misfits.size();
        if (found == 0)
            std::printf("%s: every key there, every text fits\n", path.c_str());
        listed += static_cast<int>(found);
    }
    return listed == 0 ? 0 : 1;
}
