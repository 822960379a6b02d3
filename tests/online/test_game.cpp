#include "test_game.h"

#include "ui/events.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace quintaro {

namespace fs = std::filesystem;

void RecordingScreen::Repaint(const Control &control) {
    if (control.name == "LblBarra")
        painted.push_back("LblBarra.width=" + std::to_string(control.width));
    else
        painted.push_back(control.name + "=" + control.caption);
}

TestGame::TestGame(NetLimits limits) : internet(limits) {
    ProgramInfo info;
    // One folder serves all four purposes, so whatever the game writes shows up in a single
    // listing.
    info.folder = info.dataFolder = info.cacheFolder = info.probeFolder = folder.Root();
    info.exeName = "quintaro";
    info.exePath = folder.Path("quintaro");
    Ports ports{clock, sound, settings, boxes, files, desktop, screen, &internet, &processes};
    game = std::make_unique<Game>(ports, info, 1);
}

} // namespace quintaro

namespace quintaro {

void TestGame::InstallPollr(const std::string &url) {
    // The probe of a case before may still be running from the old file, which cannot be
    // written while it runs; a rename puts the new one in its place all the same.
    const std::string pollr = folder.Path("pollr");
    fs::copy_file(POLLR_PATH, pollr + ".new", fs::copy_options::overwrite_existing);
    fs::rename(pollr + ".new", pollr);
    WriteFile(folder.Path("pollr.url"), url + "\n");
}

void TestGame::StepUntilEnd() {
    while (game->upgrade.check.Running()) {
        // Called before each step, the first included, so a test can act before the check has
        // moved at all.
        if (betweenSteps)
            betweenSteps();
        // The network runs in real time: a loop waits for its events between two steps.
        if (StepUpgradeCheck(*game))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TestGame::SetTexts(const std::vector<std::pair<std::string, std::string>> &texts) {
    std::vector<LanguageEntry> entries;
    // Keys are stored in upper case, whatever case the test uses.
    for (const auto &[key, text] : texts)
        entries.push_back({ToUpper(key), text});
    game->language.texts.Replace(entries);
}

} // namespace quintaro
