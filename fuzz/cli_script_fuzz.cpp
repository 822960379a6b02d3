// A script of any bytes run line by line as quintaro-cli runs it, on a fresh table with the
// real language packs: after each line the dump is valid JSON and keeps the table's rules.
#include "fuzz_scratch.h"
#include "headless_game.h"
#include "qt_settings_store.h"
#include "script_runner.h"
#include "table_invariants.h"
#include "ui/startup.h"

#include <cstdint>
#include <filesystem>
#include <sstream>

using namespace quintaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string settings = fuzz::ScratchFolder() + "/settings";
    std::filesystem::remove_all(settings);
    QtSettingsStore store(settings);
    ProgramInfo info;
    info.folder = QUINTARO_GAME_DIR;
    info.exeName = "quintaro";
    info.exePath = info.folder + "/quintaro";
    HeadlessGame headless(store, nullptr, nullptr, nullptr, info, size);
    LoadMain(headless.game);
    DumpSources sources = headless.Sources();
    std::ostringstream out, errors;
    ScriptRunner runner(sources, headless.clock, out, errors);
    TableInvariants invariants;
    std::istringstream script(std::string(reinterpret_cast<const char *>(data), size));
    std::string previous;
    for (std::string line; !headless.game.exited && std::getline(script, line);) {
        std::istringstream one(line);
        if (runner.Run(one) != 0)
            break; // a malformed line ends the script
        // A dump the same as the one before keeps every rule the one before kept: each rule
        // reads one dump, or compares two, and two equal dumps compare as kept.
        std::string text = DumpState(sources);
        if (text == previous)
            continue;
        previous = std::move(text);
        const nlohmann::json dump = TableInvariants::ParseForCheck(previous);
        if (dump.is_discarded())
            fuzz::Broken("after \"" + line + "\" the dump is not JSON");
        if (const std::string broken = invariants.Check(dump, line); !broken.empty())
            fuzz::Broken("after \"" + line + "\": " + broken);
    }
    return 0;
}
