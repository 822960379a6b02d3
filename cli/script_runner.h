#pragma once
// Runs a script of user actions against the game, one command a line.
#include <iosfwd>
#include <string>

namespace quintaro {

class Game;
struct DumpSources;
class VirtualClock;

struct ScriptResult {
    int exitCode = 0;
};

class ScriptRunner {
  public:
    ScriptRunner(DumpSources &sources, VirtualClock &clock, std::ostream &out, std::ostream &err);
    // 0 when the script ran to its end or the game ended; 2 at a malformed command.
    int Run(std::istream &script);

  private:
    // "" when the command ran; otherwise why it is malformed.
    std::string Execute(const std::string &line);
    std::string Press(const std::string &target);
    std::string Menu(const std::string &target);

    DumpSources &sources_;
    VirtualClock &clock_;
    std::ostream &out_;
    std::ostream &err_;
};

} // namespace quintaro
