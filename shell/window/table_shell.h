#pragma once
// The game on the screen: the table window and the game's other windows drawn from the
// model, the player's input and the timers fed to the model, and the model shown again after
// every event and tick. A move's pauses come back as a timeline that the table plays after
// the move, while input and the event loop go on.
#include "model/form.h"
#include "presentation/accessible_table.h"
#include "presentation/timeline.h"
#include "ui/table_handlers.h"

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintaro {
class Game;
class SoundOutput;
} // namespace quintaro

namespace quintaro::shell {

class FormView;
class KeyboardFocus;
class KeyHints;
class QtTranslations;

class TableShell {
  public:
    TableShell();
    ~TableShell();
    TableShell(const TableShell &) = delete;
    TableShell &operator=(const TableShell &) = delete;

    // Builds the table window from the game's model; before the game starts up.
    void Attach(Game &game);

    // Brings every window in step with the model; the event loop paints the changes, or, with
    // paintTableNow, the table's are painted before it returns (a frame of the attract mode,
    // sent to the screen without a round through the event loop). While the table plays its
    // timeline, the table's changes join the timeline instead.
    void Sync(bool paintTableNow = false);
    // Brings one control in step and paints it at once; a control that asks for its repaint
    // to stay (a step of a chip's flight) becomes a frame of the timeline.
    void RepaintControl(const Control &control);

    // The table as it stands stays on the screen for ms once the frames before it have been:
    // a frame of the timeline.
    void HoldFrame(int64_t ms);
    // A sound that starts with the next frame; false when no timeline runs (it plays now).
    bool CueSound(const SoundCue &cue);
    // Where the sounds of the timeline are played.
    void SetSoundOutput(SoundOutput *output) { soundOutput_ = output; }
    // Frames are queued or on the screen: the table is not yet showing the game's state.
    bool TimelinePlaying() const { return timeline_.Active(); }
    // The game's timers due by now tick (in a pause that lets them run); the next due time,
    // -1 for none.
    int64_t RunGameTimers(int64_t now);

    // The player's input, as the windows and the tray icon deliver it.
    void Mouse(Form &form, ControlId id, MouseEvent event);
    void CloseBox(Form &form);
    void TableMinimizedChanged(bool minimized);
    // A key on the table; false when it stands for no control.
    bool TableKey(int qtKey);
    // A press of a control from the keyboard's focus or from assistive technology: it goes
    // the way of a click.
    void PressControl(Form &form, ControlId id);
    // Enter or Esc in one of the other windows: Esc closes it, Enter presses its button; false
    // when it has neither.
    bool WindowKey(Form &form, int qtKey);
    void Tray(TrayEvent event);
    // A later start of the game asks for the table: it comes out of the tray and to the front,
    // raised with the desktop's activationToken where there is one. False while it ends.
    bool BringToFront(const QString &activationToken);
    // Opens the table's pop-up menu at the mouse pointer; the choice is carried out once the
    // event that opened it has ended.
    void PopupMenu();
    // The table's menu as the tray icon offers it: the desktop draws it (over D-Bus) or Qt
    // pops it up, filled from the model as it opens and kept in step while it is open. A
    // choice there is carried out as one from the pop-up menu.
    QMenu *TrayMenu();

    // Ends the program: every window goes, the event loops return.
    void Quit();
    bool Quitting() const { return quitting_; }

    // The table's first frame is on the screen (the windows opened with it wait for that).
    bool TableOnScreen() const { return tableOnScreen_; }

    // The table window, and another open window by its name.
    FormView *Table() const { return table_.get(); }
    const KeyHints *Hints() const { return hints_.get(); }
    const KeyboardFocus *Focus() const { return focus_.get(); }
    FormView *Window(const std::string &name) const;
    // The window that a message box or the menu should belong to.
    QWidget *DialogOwner() const;
    // The scale at which the game's other windows and its dialogs are drawn: the table's.
    qreal TableScale() const;

  private:
    // No input reaches the game: it has not started or is ending.
    bool Busy() const;
    // The next frames of the timeline, up to one that stays on the screen for a while.
    void PlayFrames();
    // Every frame left shown at once, without its pause or its sounds: the player acted.
    void FinishTimeline();
    // A button went down in a window (the table or another): whether finishing the table's
    // timeline took the press.
    bool PressTaken(bool onTable, std::optional<ControlId> control);
    // The other windows wait until the table's first frame is on the screen.
    bool WindowsWaitForTable() const;
    void AfterEvent();
    void ChooseMenu(ControlId item);
    void ChooseTrayMenu(ControlId item);
    // Fills the tray's menu again when the model's menu items changed (or always, with force).
    void SyncTrayMenu(bool force);
    void SyncWindowSet();
    void SyncTableState();
    // Shows the first frame kept from an earlier start when it is the very frame the table
    // would draw now; true while it shows.
    bool ShowKeptFirstFrame();
    // Keeps the first frame drawn for real for the next start.
    void KeepFirstFrame();
    QString FirstFrameName() const;
    void SyncBusyPointer();
    // The table's size, place and state as the last run left them; a first start opens at a
    // good part of the screen.
    void RestoreTablePlace();
    void StoreTablePlace();
    // Shows the table as it last was outside the tray: full screen, maximised or as a window.
    void ShowTableAsItWas();
    // The scale of the other windows: the table's, or less where one would not fit the screen.
    qreal WindowScale(const FormView &view) const;
    // Brings a window to its scale, and a docked one beside the table.
    void PlaceWindow(FormView &view, bool opening);
    void ScheduleTimer();
    // The time between two pictures of the table's screen (ms).
    int FrameMs() const;
    void RunTimers();
    void StepUpgrade();
    FormView *ViewHolding(const Control &control) const;
    // What the table's controls and their key badges need painted again after a change.
    QRegion SyncTable();
    // What lies over the table's controls (the key badges and the focus ring) follows them.
    QRegion SyncOverlay();
    // The window's controls for assistive technology and the keyboard's focus.
    void MakeAccessible(FormView &view);
    std::vector<AccessibleItem> TableItems() const;
    std::vector<AccessibleItem> WindowItems(const FormView &view) const;
    void AnnounceChanges();
    std::unique_ptr<FormView> MakeView(Form &form, QWidget *owner);

    Game *game_ = nullptr;
    std::unique_ptr<FormView> table_;
    std::unique_ptr<QMenu> trayMenu_;
    // What the tray's menu shows (see MenuState).
    std::string trayMenuState_;
    std::unique_ptr<KeyHints> hints_;
    std::unique_ptr<KeyboardFocus> focus_;
    // The keyboard's focus in each of the other windows.
    std::map<const FormView *, std::unique_ptr<KeyboardFocus>> windowFocus_;
    // The press under way came from a key or from assistive technology: the menu opens at
    // the Set button instead of the pointer.
    bool pressedByKey_ = false;
    std::unique_ptr<QtTranslations> qtTexts_;
    std::vector<QPointer<FormView>> windows_;
    QTimer timer_;
    int64_t plannedWake_ = 0; // the game's time the timer was set for
    int64_t lastFrame_ = 0;   // the game's time of the last timer run
    QTimer placeToStore_;     // the size and place are stored once a change has come to rest
    // Outside full screen the table is maximised (as the last run left it, then as the
    // player made it).
    bool maximized_ = false;
    // Where the last run left the table's frame, when it did.
    std::optional<QPoint> storedPlace_;
    // What a docked window was last placed from: the table's frame and the window's design.
    std::map<const FormView *, std::pair<QRect, QSize>> dockedFrom_;
    bool shownOnce_ = false;
    bool keptFrameLooked_ = false;   // the first frame kept from an earlier start was looked for
    QString firstFrameName_;         // ... under this name
    bool captureFirstFrame_ = false; // none was: the table's first paint is kept under it
    // The table's first frame is on the screen: the other windows open after it.
    bool tableOnScreen_ = false;
    bool changingState_ = false;
    bool quitting_ = false;
    bool busyPointer_ = false;
    Timeline timeline_;
    QTimer playback_;     // the pause of the frame on the screen
    QTimer upgradeSteps_; // the steps of the upgrade check while it runs
    SoundOutput *soundOutput_ = nullptr;
};

} // namespace quintaro::shell
