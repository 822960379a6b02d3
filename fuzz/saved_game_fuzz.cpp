// A settings file of any bytes, read by the settings store and loaded as the saved game: the
// table comes out with whole, non-negative amounts within the ceiling, statistics the game
// could have written, and a save afterwards stores exactly the player's holding.
#include "fuzz_scratch.h"
#include "headless_game.h"
#include "qt_settings_store.h"
#include "script_runner.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
#include "ui/startup.h"

#include <cmath>
#include <cstdint>
#include <sstream>

using namespace quintaro;

namespace {

bool Whole(double value, double most) {
    return value >= 0 && value <= most && value == std::trunc(value);
}

// Keeps a settings store and a game without a window on top of it. The store must stay declared
// before headless, whose constructor takes it, because members are built in the order of
// declaration.
struct FuzzTable {
    FuzzTable()
        : store(fuzz::ScratchFolder() + "/settings"),
          headless(store, nullptr, nullptr, nullptr, Info(), 1) {
        LoadMain(headless.game);
    }
    static ProgramInfo Info() {
        ProgramInfo info;
        info.folder = fuzz::ScratchFolder() + "/game";
        info.exeName = "quintaro";
        info.exePath = info.folder + "/quintaro";
        return info;
    }
    // The runner's output and errors go to local streams and are dropped; the checks read the game
    // state instead.
    int Run(const std::string &script) {
        DumpSources sources = headless.Sources();
        std::ostringstream out, errors;
        ScriptRunner runner(sources, headless.clock, out, errors);
        std::istringstream lines(script);
        return runner.Run(lines);
    }
    QtSettingsStore store;
    HeadlessGame headless;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Built at the first input and kept for the later ones, so table state carries over between
    // inputs; only the settings file is written anew each time.
    static FuzzTable table;
    Game &g = table.headless.game;
    // The file must be in place before the script presses the load menu.
    fuzz::WriteScratchFile(table.store.FileOf("quintaro"),
                           {reinterpret_cast<const char *>(data), size});
    table.Run("close Info\nmenu mnuLoad\n");
    const TableState &s = g.state;
    const Statistics &st = s.Stats;
    // One unit of the holding lies in the bet, so the greatest credit of 9999998 means a holding
    // of 9999999.
    if (!Whole(s.Credit, 9999998) || s.Bet != 1)
        fuzz::Broken("loaded credit " + std::to_string(s.Credit) + ", bet " +
                     std::to_string(s.Bet));
    // The bound is 2 to the power 53, up to which a double holds every whole number exactly.
    for (const double count : {st.HandsPlayed, st.HandsWon, st.UpDownWins, st.RedBlackWins,
                               st.HeartbeatWins, st.BiggestWin})
        if (!Whole(count, 9007199254740992.0))
            fuzz::Broken("loaded statistic " + std::to_string(count));
    if (st.BestCategory < 0 || st.BestCategory > 8)
        fuzz::Broken("loaded best hand " + std::to_string(st.BestCategory));
    // Taken before the save script runs, since s refers to the live state.
    const double holding = s.Credit + s.Bet;
    table.Run("answer ok\npress ImgButSave\n");
    const std::string saved = DecodeStoredValue(ReadSetting(g, "P1", ""));
    // The cast gives plain digits, such as "1000"; the double itself would print as "1000.000000".
    if (saved != std::to_string(static_cast<int64_t>(holding)))
        fuzz::Broken("saved " + saved + " for a holding of " + std::to_string(holding));
    return 0;
}
