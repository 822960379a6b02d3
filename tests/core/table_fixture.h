#pragma once
// A whole game in-process on fake ports: virtual clock, recorded sounds and boxes, settings
// and files in memory, with a small language pack of its own.
#include "memory_ports.h"
#include "program/game.h"
#include "recording_ports.h"
#include "virtual_clock.h"

#include <unistd.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace quintaro::test {

inline const std::string kGameFolder = "/game";

class Table {
  public:
    Table();
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
    // Runs the start-up as the window's load does and closes the About window it opens.
    void Start(uint64_t seed = 1, const std::string &commandLine = "");

    Game &g() { return *game_; }
    TableState &s() { return game_->state; }
    Control &C(const std::string &key);
    // A press and release as the window delivers it; false when the control took nothing.
    bool Press(const std::string &key);
    bool Menu(const std::string &key);
    void Wait(int64_t ms) { clock.Advance(ms); }
    // The next deal draws these cards (minRank as the deal uses it).
    void QueueCards(std::initializer_list<int> cards, int minRank);
    void Queue(std::initializer_list<double> values) { game_->random.Queue(values); }
    // The files played since the last call, without folder.
    std::vector<std::string> TakeSounds();
    void AddPack(const std::string &name, const std::string &content);

    VirtualClock clock;
    RecordingSoundOutput sound;
    MemorySettings settings;
    ScriptedMessageBoxes boxes;
    MemoryFiles files;
    // An automatic start entry of this process only, removed with the table.
    RecordingDesktop desktop{"quintaro-test-" + std::to_string(getpid())};
    NoScreen screen;

  private:
    std::unique_ptr<Game> game_;
};

// Texts of the test pack, for checks on messages.
inline constexpr const char *kLoseText = "You lose";

} // namespace quintaro::test
