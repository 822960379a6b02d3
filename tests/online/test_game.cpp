#include "test_game.h"

#include <filesystem>

namespace quintaro {

namespace fs = std::filesystem;

bool DiskFiles::IsFile(const std::string &path) {
    return fs::is_regular_file(path);
}
bool DiskFiles::IsDirectory(const std::string &path) {
    return fs::is_directory(path);
}
std::vector<std::string> DiskFiles::List(const std::string &folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    return names;
}
std::optional<std::string> DiskFiles::ReadAll(const std::string &path) {
    std::string content = ReadFile(path);
    if (content == "<missing>")
        return std::nullopt;
    return content;
}
bool DiskFiles::Remove(const std::string &path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

void RecordingScreen::Repaint(const Control &control) {
    if (control.name == "LblBarra")
        painted.push_back("LblBarra.width=" + std::to_string(control.width));
    else
        painted.push_back(control.name + "=" + control.caption);
}

TestGame::TestGame(NetLimits limits) : internet(limits) {
    ProgramInfo info;
    info.folder = folder.Root();
    info.exeName = "quintaro";
    info.exePath = folder.Path("quintaro");
    Ports ports{clock, sound, settings, boxes, files, desktop, screen, &internet, &processes};
    game = std::make_unique<Game>(ports, info, 1);
}

} // namespace quintaro

namespace quintaro {

void TestGame::InstallPollr(const std::string &url) {
    fs::copy_file(POLLR_PATH, folder.Path("pollr"), fs::copy_options::overwrite_existing);
    WriteFile(folder.Path("pollr.url"), url + "\n");
}

void TestGame::SetTexts(const std::vector<std::pair<std::string, std::string>> &texts) {
    std::vector<LanguageEntry> entries;
    for (const auto &[key, text] : texts)
        entries.push_back({ToUpper(key), text});
    game->language.Replace(entries);
}

} // namespace quintaro
