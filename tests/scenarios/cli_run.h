#pragma once
// Runs quintaro-cli on a script in a settings folder of its own and reads its JSON dumps.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quintaro::test {

struct CliResult {
    int exitStatus = -1;
    std::vector<nlohmann::json> dumps; // one per "dump" line of the script
    std::string errors;                // standard error
    std::string output;                // standard output as it came
};

struct Launch; // how a program is started, in cli_run.cpp

// One player's machine: a fresh XDG_CONFIG_HOME that lives as long as the object, so that
// several runs share the settings store as restarts of the program would.
class CliMachine {
  public:
    CliMachine();
    ~CliMachine();
    CliMachine(const CliMachine &) = delete;
    CliMachine &operator=(const CliMachine &) = delete;

    CliResult Run(const std::string &script, uint64_t seed = 1) const {
        return RunIn(GameFolder(), script, seed);
    }
    CliResult RunIn(const std::string &gameFolder, const std::string &script,
                    uint64_t seed = 1) const;
    // quintaro-cli with these arguments (e.g. {"history", "--json"}), its standard input read
    // from input.
    CliResult Command(const std::vector<std::string> &arguments,
                      const std::string &input = "/dev/null") const;
    // quintaro-cli run in folder with nothing in its environment but PATH and variables
    // ("NAME=value").
    CliResult CommandAlone(const std::string &folder, const std::vector<std::string> &variables,
                           const std::vector<std::string> &arguments) const;
    // The settings file that the runs share.
    std::string SettingsFile() const;
    // A scratch folder of this machine, e.g. for a game folder of its own.
    const std::string &Root() const { return root_; }
    static std::string GameFolder();
    // The game's command line for the next runs ("S": start in the tray); empty for none.
    std::string commandLine;

  private:
    CliResult Start(const std::vector<std::string> &arguments, const Launch &launch) const;
    std::string root_;
};

// The "uniforms" line that makes the deal draw these cards.
std::string UniformsLine(std::initializer_list<int> cards, int minRank);

void WriteFile(const std::string &path, const std::string &content);

// The HOLD bars lit and the cards of the player's hand marked in dump, as "bar 2, card 3";
// empty when nothing is held.
std::string HeldOnTable(const nlohmann::json &dump);

// Whether file was played since the dump before, after the sound after (when given).
bool Played(const nlohmann::json &dump, const std::string &file, const std::string &after = "");

} // namespace quintaro::test
