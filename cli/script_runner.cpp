/*
 * Runs a script of user actions against the game, one command a line. Run reads a line, skips
 * blanks and comments, and passes the rest to Execute, which checks the arguments and calls the
 * matching helper or game function; after each command it waits for a running upgrade check to
 * end. Helpers return an empty string on success and otherwise the reason, which Run prints with
 * the line number before it stops with 2. Where a frame log is present, most commands start a new
 * move in it, so the order of the checks and of StartMove in Execute matters.
 */
#include "script_runner.h"

#include "frame_log.h"
#include "program/game.h"
#include "recording_ports.h"
#include "state_dump.h"
#include "ui/events.h"
#include "ui/keyboard.h"
#include "ui/table_handlers.h"
#include "ui/window_state.h"
#include "virtual_clock.h"

#include <charconv>
#include <chrono>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

namespace quintaro {
namespace {

// What separates words and makes a line blank: the blanks of the C locale.
constexpr const char *kBlanks = " \t\v\f\r";

// Splits at whitespace only, with no quoting, so an argument cannot contain a blank. A carriage
// return counts as whitespace, which lets scripts with Windows line ends work.
std::vector<std::string> Words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Accepts only digits that fill the whole text: "250" passes, while "250ms", "+5", "-5" and a
// number beyond int64_t fail. value may have been changed even when the result is false.
bool ParseWhole(const std::string &text, int64_t &value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= 0;
}

// The longest line a script may have: far above any command, and short enough that a script
// without line breaks (such as /dev/zero) is refused at once instead of read on without end.
constexpr std::size_t kLongestLine = 65536;

// kEnd means that nothing was left to read; a last line without a line break still counts as
// kLine.
enum class LineRead { kLine, kEnd, kTooLong, kFailed };

// One line of at most kLongestLine characters, without its line break.
LineRead ReadLine(std::istream &script, std::string &line) {
    line.clear();
    for (char c = 0; script.get(c);) {
        if (c == '\n')
            return LineRead::kLine;
        // Tested before the character is added, so a line of exactly 65536 characters is accepted
        // if a line break or the end follows, and the next character is what refuses it.
        if (line.size() == kLongestLine)
            return LineRead::kTooLong;
        line += c;
    }
    // The plain end of input sets the eof and fail bits but not bad, so this tells a broken read
    // from the end of the script. The part of a line read so far is then dropped.
    if (script.bad())
        return LineRead::kFailed;
    return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

bool ParseUniform(const std::string &text, double &value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The upper end is excluded: 0 and 0.999 pass, 1 does not. A parsed "nan" fails too, since its
    // comparisons are false.
    return error == std::errc{} && end == text.data() + text.size() && value >= 0 && value < 1;
}

} // namespace

ScriptRunner::ScriptRunner(DumpSources &sources, VirtualClock &clock, std::ostream &out,
                           std::ostream &err)
    : sources_(sources), clock_(clock), out_(out), err_(err) {}

int ScriptRunner::Run(std::istream &script) {
    if (sources_.frames)
        sources_.frames->Baseline();
    int number = 0;
    std::string line;
    // Once a command has made the game exit, the remaining lines are neither read nor checked, and
    // the run counts as a success.
    while (!sources_.game.exited) {
        const LineRead read = ReadLine(script, line);
        if (read == LineRead::kEnd)
            break;
        // Blank lines and comments are counted as well, so the number in a message is the line's
        // place in the script.
        ++number;
        if (read != LineRead::kLine) {
            err_ << "line " << number << ": "
                 << (read == LineRead::kTooLong
                         ? "longer than " + std::to_string(kLongestLine) + " characters"
                         : std::string("the script cannot be read"))
                 << '\n';
            return 2;
        }
        const auto first = line.find_first_not_of(kBlanks);
        if (first == std::string::npos || line[first] == '#')
            continue;
        if (const std::string reason = Execute(line.substr(first)); !reason.empty()) {
            err_ << "line " << number << ": " << reason << '\n';
            return 2;
        }
        FinishUpgradeCheck();
    }
    return 0;
}

void ScriptRunner::FinishUpgradeCheck() {
    // The network and pollr keep real time, whatever the virtual clock says: the driver's loop
    // steps the check in real time until it ends, so that the next line sees its outcome.
    while (StepUpgradeCheck(sources_.game))
        std::this_thread::sleep_for(std::chrono::milliseconds(kUpgradeStepMs));
}

// Resolves "Control" or "Window.Control", split at the first dot; without a window, or with
// "Main", the main form is searched. On failure it returns the reason, and form may be null and id
// unset, so callers have to test the result before using either.
std::string ScriptRunner::Find(const std::string &target, Form *&form, ControlId &id) {
    Game &g = sources_.game;
    form = &g.main;
    std::string name = target;
    if (const auto dot = target.find('.'); dot != std::string::npos) {
        const std::string window = target.substr(0, dot);
        name = target.substr(dot + 1);
        if (window != "Main") {
            form = g.windows.Find(window);
            if (!form)
                return "window " + window + " is not open";
        }
    }
    const auto found = form->Find(name);
    // Menu items are reported like missing controls, because they can be chosen only through the
    // menu command.
    if (!found || (*form)[*found].kind == ControlKind::MenuItem)
        return "no control " + name + " on " + form->Name();
    id = *found;
    return {};
}

std::string ScriptRunner::Press(const std::string &target) {
    Form *form = nullptr;
    ControlId id{};
    if (std::string reason = Find(target, form, id); !reason.empty())
        return reason;
    // The qualifier is needed: inside the class a plain Press would name this member instead of
    // the game's function.
    quintaro::Press(sources_.game, *form, id);
    return {};
}

std::string ScriptRunner::Interrupt(int64_t ms, const std::string &target) {
    Game &g = sources_.game;
    Form *form = nullptr;
    ControlId id{};
    if (std::string reason = Find(target, form, id); !reason.empty())
        return reason;
    // As the window takes it: a press on the table while it shows the move finishes the move
    // and is taken by that, unless it answers the question already on the screen.
    const auto shown = sources_.frames ? sources_.frames->AnswersShownAfter(ms) : std::nullopt;
    // Only a press on the main form can be taken this way. Without a frame log, or when the log
    // has no answer for that time, shown is empty and the press goes through.
    const bool taken = shown && form == &g.main && !AnswersQuestionShown(g, id, *shown);
    // Comes after AnswersShownAfter, which has to look at the frames of the move being interrupted
    // before the next move starts. A wrong target has returned by now and starts no move.
    if (sources_.frames)
        sources_.frames->StartMove(clock_.NowMs());
    // A press that is taken still counts as a successful command, though no control is pressed.
    if (!taken)
        quintaro::Press(g, *form, id);
    return {};
}

std::string ScriptRunner::Menu(const std::string &target) {
    Game &g = sources_.game;
    const auto id = g.main.Find(target);
    // The reverse of the test in Find: only menu items of the main form are accepted, and a window
    // prefix is not split off.
    if (!id || g.main[*id].kind != ControlKind::MenuItem)
        return "no menu item " + target;
    ChooseMenuItem(g, *id);
    return {};
}

std::string ScriptRunner::Key(const std::string &name) {
    if (!IsTableKey(name))
        return "no key " + name + " on the table";
    PressKey(sources_.game, name);
    return {};
}

std::string ScriptRunner::Execute(const std::string &line) {
    Game &g = sources_.game;
    const auto words = Words(line); // never empty: Run skips blank lines
    const std::string &command = words[0];
    const auto arguments = words.size() - 1;
    if ((command == "press" || command == "menu" || command == "close" || command == "tray" ||
         command == "answer" || command == "wait" || command == "key") &&
        arguments != 1)
        return command + " takes one argument";
    // Handled before the general StartMove below, because Interrupt needs the frames of the
    // earlier move and starts the new one itself.
    if (command == "interrupt") {
        int64_t ms = 0;
        if (arguments != 2 || !ParseWhole(words[1], ms))
            return "interrupt takes a whole number of milliseconds and a control";
        return Interrupt(ms, words[2]);
    }
    // The frames of a command that may play a move are that move's.
    if (sources_.frames && command != "dump" && command != "frames" && command != "answer" &&
        command != "uniforms")
        sources_.frames->StartMove(clock_.NowMs());
    if ((command == "dump" || command == "frames" || command == "minimize" ||
         command == "restore") &&
        arguments != 0)
        return command + " takes no argument";
    if (command == "press")
        return Press(words[1]);
    if (command == "menu")
        return Menu(words[1]);
    if (command == "key")
        return Key(words[1]);
    if (command == "tray") {
        if (words[1] == "left")
            OnTray(g, TrayEvent::LeftPress);
        else if (words[1] == "right")
            OnTray(g, TrayEvent::RightPress);
        else if (words[1] == "double")
            OnTray(g, TrayEvent::LeftDoubleClick);
        else
            return "tray takes left, right or double";
        return {};
    }
    if (command == "close") {
        if (words[1] == "Main") {
            CloseBox(g, g.main);
            return {};
        }
        // The name is checked against the list first, so a misspelt window stops the script, while
        // a known window that is not open is passed over without a message.
        if (words[1] != "Info" && words[1] != "FrmStatistic" && words[1] != "frmDownload" &&
            words[1] != "FrmHolds")
            return "close takes Main, Info, FrmStatistic, frmDownload or FrmHolds";
        if (Form *form = g.windows.Find(words[1]))
            CloseBox(g, *form);
        return {};
    }
    if (command == "answer") {
        static const std::pair<const char *, BoxAnswer> kAnswers[] = {{"ok", BoxAnswer::Ok},
                                                                      {"cancel", BoxAnswer::Cancel},
                                                                      {"yes", BoxAnswer::Yes},
                                                                      {"no", BoxAnswer::No}};
        for (const auto &[word, answer] : kAnswers)
            if (words[1] == word) {
                // Answers queue up, so this line has to come before the command that opens the
                // box. A box with only an OK button leaves the queue alone: after "answer no", a
                // plain notice takes its OK and the next question gets the no.
                sources_.boxes.answers.push_back(answer);
                return {};
            }
        return "answer takes ok, cancel, yes or no";
    }
    if (command == "wait") {
        int64_t ms = 0;
        if (!ParseWhole(words[1], ms) || ms > kLongestWait)
            return "wait takes a whole number of milliseconds up to " +
                   std::to_string(kLongestWait);
        // This is time on the virtual clock, whose runTimers hook in HeadlessGame runs the timers
        // that are due.
        clock_.Advance(ms);
        return {};
    }
    if (command == "uniforms") {
        if (arguments == 0)
            return "uniforms takes at least one value";
        std::vector<double> values;
        for (std::size_t i = 1; i < words.size(); ++i) {
            double value = 0;
            if (!ParseUniform(words[i], value))
                return "uniforms takes values in [0, 1): " + words[i];
            values.push_back(value);
        }
        // Queued only after each value has parsed, so a line with one bad value queues none of
        // them.
        g.random.Queue(values);
        return {};
    }
    if (command == "minimize") {
        MinimizeMain(g);
        return {};
    }
    if (command == "restore") {
        RestoreMain(g);
        return {};
    }
    if (command == "dump") {
        // endl flushes, so a program that drives the game through a pipe can read the dump before
        // it sends the next command.
        out_ << DumpState(sources_) << std::endl;
        return {};
    }
    if (command == "frames") {
        // Without a frame log the command prints nothing and still succeeds.
        if (sources_.frames)
            out_ << sources_.frames->TakeJson() << std::endl;
        return {};
    }
    return "unknown command " + command;
}

} // namespace quintaro
