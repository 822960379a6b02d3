#pragma once
// Runs a script of user actions against the game, one command a line.
#include "model/form.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace quintaro {

class Game;
struct DumpSources;
class VirtualClock;

// The longest virtual time one "wait" may pass: an hour. Longer waits would overflow the
// clock or keep the attract mode's timers ticking for practically ever.
inline constexpr int64_t kLongestWait = 3600000;

struct ScriptResult {
    int exitCode = 0;
};

class ScriptRunner {
  public:
    ScriptRunner(DumpSources &sources, VirtualClock &clock, std::ostream &out, std::ostream &err);
    // 0 when the script ran to its end or the game ended; 2 at a malformed command, a line
    // too long or a script that cannot be read.
    int Run(std::istream &script);

  private:
    // "" when the command ran; otherwise why it is malformed.
    std::string Execute(const std::string &line);
    std::string Press(const std::string &target);
    // A press ms after the last move began, while the window may still show its frames.
    std::string Interrupt(int64_t ms, const std::string &target);
    // The form and control a target of press names ("ImgButGioca", "Info.Command1"); "" when
    // found, otherwise why not.
    std::string Find(const std::string &target, Form *&form, ControlId &id);
    std::string Menu(const std::string &target);
    std::string Key(const std::string &name);
    // Runs the upgrade check that a command started to its end.
    void FinishUpgradeCheck();

    DumpSources &sources_;
    VirtualClock &clock_;
    std::ostream &out_;
    std::ostream &err_;
};

} // namespace quintaro
