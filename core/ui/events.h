#pragma once
// Input and timers reach the game here, as the window system would deliver them.
#include "engine/moves.h"
#include "model/form.h"

#include <cstdint>
#include <vector>

namespace quintaro {

class Game;

// A hidden or disabled control, or one under an open modal window, receives nothing; nor does
// any control while the game, still handling an earlier event, waits with events running.
bool CanReceiveInput(const Game &g, const Form &form, ControlId id);
// A press on a control of the table while the table still shows the move before it: true when
// the press answers the question that the frame on the screen asks (answersShown: the moves
// that answer it) and that the table still asks at the move's end. It then acts, once the
// move has been shown to its end; any other press is taken by that finish.
bool AnswersQuestionShown(const Game &g, ControlId id, const std::vector<MoveKind> &answersShown);
// One mouse event; false when the control took nothing.
bool DeliverMouse(Game &g, Form &form, ControlId id, MouseEvent event);
// A press and release: MouseDown, MouseUp, then Click while the control still takes input.
bool Press(Game &g, Form &form, ControlId id);
// Enter or Esc in a window: a press of its key button; false when it has none.
bool PressKeyButton(Game &g, Form &form);
// A menu item chosen from the open pop-up menu.
bool ChooseMenuItem(Game &g, ControlId item);
// A menu item chosen from the tray icon's menu, which the desktop shows even while the About
// window is open: that window, which only tells, gives way to the choice.
bool ChooseTrayMenuItem(Game &g, ControlId item);
// The close box of a window; false when it has none or takes no input now.
bool CloseBox(Game &g, Form &form);
// Ticks every timer of every open window that is due by now, earliest first. A timer that
// is overdue ticks once, then counts from now.
void RunDueTimers(Game &g, int64_t now);
// One step of the upgrade check under way, as the event loop runs it while the check waits
// for a process or the network; true while the check still runs. The loop steps it again
// after kUpgradeStepMs.
bool StepUpgradeCheck(Game &g);
constexpr int kUpgradeStepMs = 20;
// The earliest time a timer is due, or -1 when none runs.
int64_t NextTimerDue(Game &g);

} // namespace quintaro
