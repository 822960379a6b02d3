#include "ui/events.h"

#include "presentation/button_captions.h"
#include "presentation/control_moves.h"
#include "presentation/table_controls.h"
#include "program/game.h"
#include "ui/about_window.h"
#include "ui/table_handlers.h"
#include "ui/table_timers.h"
#include "ui/window_state.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quintaro {
namespace {

// The play controls are brought in line with the moves the rules now allow, and the buttons
// say what they now do.
void BringControlsInLine(Game &g) {
    OfferLegalMoves(g.main, g.state);
    LetterButtons(g);
}

// Counts an input or timer event as under way while the game handles it; when the last one
// ends, the controls are brought in line, once for all three deliveries of a press.
class EventUnderWay {
  public:
    explicit EventUnderWay(Game &g) : g_(g) { ++g_.eventsUnderWay; }
    ~EventUnderWay() {
        if (--g_.eventsUnderWay == 0 && !g_.pressUnderWay)
            BringControlsInLine(g_);
    }
    EventUnderWay(const EventUnderWay &) = delete;
    EventUnderWay &operator=(const EventUnderWay &) = delete;

  private:
    Game &g_;
};

// Input that arrives while an event is still being handled, in a wait that lets events run
// (the Heartbeat's pause, a modal box), would act on a half-finished step: every window
// refuses it, as all but a modal window do.
bool WaitingInsideAnEvent(const Game &g) {
    return g.eventsUnderWay > 0;
}

} // namespace

bool CanReceiveInput(const Game &g, const Form &form, ControlId id) {
    if (g.exited || WaitingInsideAnEvent(g))
        return false;
    // The table takes no clicks while it is hidden in the tray or minimised.
    if (&form == &g.main ? !TableInSight(g) : !form.visible)
        return false;
    if (const Form *modal = g.windows.Modal(); modal && modal != &form)
        return false;
    const Control &c = form[id];
    if (!c.visible)
        return false;
    // A play control takes input exactly while the rules allow its move; its enabled state is
    // drawn from the same moves.
    if (&form == &g.main)
        if (const auto move = MoveOfControl(g.main, g.state, id))
            return IsLegal(g.state, *move);
    return c.enabled;
}

bool AnswersQuestionShown(const Game &g, ControlId id, const std::vector<MoveKind> &answersShown) {
    const std::optional<Move> move = MoveOfControl(g.main, g.state, id);
    const auto answers = [&move](const std::vector<MoveKind> &moves) {
        return std::ranges::find(moves, move->kind) != moves.end();
    };
    return move && answers(answersShown) && answers(g.look.Answers);
}

bool DeliverMouse(Game &g, Form &form, ControlId id, MouseEvent event) {
    g.windows.closed.clear();
    if (!CanReceiveInput(g, form, id))
        return false;
    const EventUnderWay underWay(g);
    if (&form == &g.main)
        OnTableMouse(g, id, event);
    else if (form.onMouse)
        form.onMouse(id, event);
    return true;
}

bool Press(Game &g, Form &form, ControlId id) {
    // The button going down, coming up and the click are one event for the controls: what
    // a control takes is asked of the rules at each delivery, and what they show once, after
    // the last.
    struct PressUnderWay {
        explicit PressUnderWay(Game &game) : g(game), inner(std::exchange(g.pressUnderWay, true)) {}
        ~PressUnderWay() {
            g.pressUnderWay = inner;
            if (!inner && delivered && g.eventsUnderWay == 0)
                BringControlsInLine(g);
        }
        Game &g;
        const bool inner; // a press tried while another one is under way
        bool delivered = false;
    } press(g);
    if (!DeliverMouse(g, form, id, MouseEvent::Down))
        return false;
    press.delivered = true;
    // The press may have closed the window or hidden the control.
    Form *still = &form == &g.main ? &g.main : g.windows.Find(form.Name());
    if (still && DeliverMouse(g, *still, id, MouseEvent::Up))
        DeliverMouse(g, *still, id, MouseEvent::Click);
    return true;
}

bool PressKeyButton(Game &g, Form &form) {
    return form.keyButton >= 0 && Press(g, form, form.keyButton);
}

bool ChooseMenuItem(Game &g, ControlId item) {
    g.windows.closed.clear();
    const Control &c = g.main[item];
    if (g.exited || !c.visible || !c.enabled || c.separator || g.windows.Modal() ||
        WaitingInsideAnEvent(g))
        return false;
    const EventUnderWay underWay(g);
    OnMenu(g, item);
    return true;
}

bool ChooseTrayMenuItem(Game &g, ControlId item) {
    const Control &c = g.main[item];
    const bool choosable = !g.exited && c.visible && c.enabled && !c.separator;
    if (choosable && g.windows.modal == kAboutWindow && !WaitingInsideAnEvent(g))
        g.windows.Close(kAboutWindow);
    return ChooseMenuItem(g, item);
}

bool CloseBox(Game &g, Form &form) {
    g.windows.closed.clear();
    if (!form.onClose || WaitingInsideAnEvent(g))
        return false;
    const EventUnderWay underWay(g);
    form.onClose();
    return true;
}

void RunDueTimers(Game &g, int64_t now) {
    g.windows.closed.clear();
    for (;;) {
        Form *dueForm = nullptr;
        Timer *due = nullptr;
        for (auto [form, timer] : g.AllTimers())
            if (timer->Due(now) && !TimerResting(g, *timer) &&
                (!due || timer->nextDue < due->nextDue)) {
                dueForm = form;
                due = timer;
            }
        if (!due || g.exited)
            return;
        const int64_t tickedAt = due->nextDue;
        int64_t next = tickedAt + due->interval;
        if (next <= now)
            next = now + due->interval;
        {
            const EventUnderWay underWay(g);
            if (dueForm == &g.main)
                OnTableTimer(g, *due);
            else if (dueForm->onTimer)
                dueForm->onTimer(*due);
        }
        // The window may have closed; a timer restarted by its own tick keeps its new time.
        if (g.windows.closed.empty() || dueForm == &g.main)
            if (due->enabled && due->nextDue == tickedAt)
                due->nextDue = next;
        g.windows.closed.clear();
    }
}

bool StepUpgradeCheck(Game &g) {
    // A step never runs inside another event (from a modal box's own loop): the check goes on
    // once that event has ended.
    if (g.upgrade.check.Running() && g.eventsUnderWay == 0) {
        const EventUnderWay underWay(g);
        g.upgrade.check.Step();
    }
    return g.upgrade.check.Running();
}

int64_t NextTimerDue(Game &g) {
    int64_t next = -1;
    for (auto [form, timer] : g.AllTimers())
        if (timer->enabled && timer->interval > 0 && !TimerResting(g, *timer) &&
            (next < 0 || timer->nextDue < next))
            next = timer->nextDue;
    return next;
}

} // namespace quintaro
