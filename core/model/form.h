#pragma once
// A window: its caption, size and controls, addressed by id or by "Name(i)".
#include "model/control.h"
#include "model/timer.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quintaro {

using ControlId = int;

class Form {
  public:
    explicit Form(std::string name) : name_(std::move(name)) {}

    const std::string &Name() const { return name_; }
    // What the window does with a mouse event on one of its controls and with a timer tick.
    std::function<void(ControlId, MouseEvent)> onMouse;
    std::function<void(Timer &)> onTimer;
    // The window's close box; unset when the window has none.
    std::function<void()> onClose;
    bool topmost = false;
    // The window lies beside the table, clear of its cards, instead of over the table.
    bool docked = false;
    int64_t backColour = kNoColour; // &HBBGGRR; the desktop's window colour when none
    int background = 0;             // picture drawn under the controls from the top left, 0 none
    std::string caption;
    int width = 0, height = 0; // twips
    bool visible = false;
    // Counts the requests to bring the open window in front of the others and give it the
    // focus; a screen follows each new count.
    int raiseRequests = 0;
    // The button that Enter and Esc press, as in a dialog with a single button; -1 for none.
    ControlId keyButton = -1;

    ControlId Add(Control control);
    Control &operator[](ControlId id) { return controls_[static_cast<std::size_t>(id)]; }
    const Control &operator[](ControlId id) const {
        return controls_[static_cast<std::size_t>(id)];
    }
    std::optional<ControlId> Find(const std::string &key) const;
    const std::vector<Control> &Controls() const { return controls_; }
    std::vector<Control> &Controls() { return controls_; }
    void BringToFront(ControlId id) { controls_[static_cast<std::size_t>(id)].z = ++topZ_; }

    Timer &AddTimer(std::string name, int interval);
    // Stable references: timers live as long as the form.
    std::deque<Timer> &Timers() { return timers_; }
    const std::deque<Timer> &Timers() const { return timers_; }

  private:
    std::string name_;
    std::vector<Control> controls_;
    std::unordered_map<std::string, ControlId> byKey_;
    std::deque<Timer> timers_;
    int topZ_ = 0;
};

} // namespace quintaro
