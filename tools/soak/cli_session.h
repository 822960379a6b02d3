#pragma once
// One quintaro-cli process fed line by line: each action is followed by a dump, read back.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>

namespace quintaro {

class CliSession {
  public:
    // Starts cli with the seed on the game folder gameFolder; its settings, cache and data
    // live under home.
    CliSession(const std::string &cli, const std::string &gameFolder, const std::string &home,
               uint64_t seed);
    ~CliSession();
    CliSession(const CliSession &) = delete;
    CliSession &operator=(const CliSession &) = delete;

    std::optional<nlohmann::json> Dump() { return Act(""); }
    // The dump after the action; nothing once the program has ended. Throws when the dump is
    // not JSON.
    std::optional<nlohmann::json> Act(const std::string &action);
    // Ends the program; true when it ran every line it got (exit status 0).
    bool Finish();
    // What the program wrote on standard error.
    std::string Errors() const;

  private:
    pid_t pid_ = -1;
    std::FILE *to_ = nullptr;
    std::FILE *from_ = nullptr;
    std::string errorFile_;
    bool finished_ = false;
};

} // namespace quintaro
