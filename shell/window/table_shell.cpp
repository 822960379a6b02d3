#include "window/table_shell.h"

#include "language/language.h"
#include "ports/sound_output.h"
#include "presentation/pictures.h"
#include "presentation/table_speed.h"
#include "program/game.h"
#include "storage/settings.h"
#include "ui/events.h"
#include "ui/keyboard.h"
#include "ui/timer_pacing.h"
#include "ui/window_state.h"
#include "window/drawn_control.h"
#include "window/first_frame.h"
#include "window/first_frame_picture.h"
#include "window/form_view.h"
#include "window/key_hints.h"
#include "window/keyboard_focus.h"
#include "window/picture_cache.h"
#include "window/popup_menu.h"
#include "window/qt_translations.h"
#include "window/screen_fit.h"
#include "window/side_dock.h"
#include "window/table_accessibility.h"
#include "window/table_keys.h"
#include "window/twips.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quintaro::shell {
namespace {

// The settings that keep the table window's size, place and state from one run to the next.
constexpr const char *kTableSizeKey = "TableSize";
constexpr const char *kTablePlaceKey = "TablePlace";
constexpr const char *kTableMaximizedKey = "TableMaximized";
constexpr const char *kTableFullScreenKey = "TableFullScreen";
// A first start's table takes this share of the screen's height (or width, on a narrow one).
constexpr qreal kFirstStartShare = 0.65;
// The other windows open at the latest this long after the table, drawn or not (ms).
constexpr int kOtherWindowsLatestMs = 1000;

} // namespace

TableShell::TableShell() : qtTexts_(std::make_unique<QtTranslations>()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { RunTimers(); });
    playback_.setSingleShot(true);
    playback_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&playback_, &QTimer::timeout, [this] { PlayFrames(); });
    upgradeSteps_.setInterval(kUpgradeStepMs);
    QObject::connect(&upgradeSteps_, &QTimer::timeout, [this] { StepUpgrade(); });
}

TableShell::~TableShell() {
    for (auto &view : windows_)
        delete view.data();
}

std::unique_ptr<FormView> TableShell::MakeView(Form &form, QWidget *owner) {
    FormViewEvents events;
    events.mouse = [this](Form &f, ControlId id, MouseEvent e) { Mouse(f, id, e); };
    events.closeBox = [this](Form &f) { CloseBox(f); };
    const bool isTable = &form == &game_->main;
    events.pressTaken = [this, isTable](std::optional<ControlId> control) {
        return PressTaken(isTable, control);
    };
    if (isTable) {
        events.minimizedChanged = [this](bool minimized) { TableMinimizedChanged(minimized); };
        events.key = [this](int qtKey) { return TableKey(qtKey); };
    } else {
        events.key = [this, &form](int qtKey) { return WindowKey(form, qtKey); };
    }
    // The table is as large as its felt; the other windows take their size from the model.
    const QSize size = isTable ? PictureCache::SizeOf(form.background)
                               : QSize(ToPixels(form.width), ToPixels(form.height));
    auto view = std::make_unique<FormView>(form, std::move(events), size, owner);
    MakeAccessible(*view);
    return view;
}

void TableShell::MakeAccessible(FormView &view) {
    AccessibleSource source;
    const bool isTable = view.ModelForm() == &game_->main;
    if (isTable) {
        source.items = [this] { return TableItems(); };
        source.focused = [this] { return focus_ ? focus_->Focused() : std::nullopt; };
        source.busy = [this] { return timeline_.Active(); };
        // Told once the table shows what happened, not while its frames still come.
        source.news = [this] { return timeline_.Active() ? std::string() : game_->speech.Take(); };
    } else {
        source.items = [this, &view] { return WindowItems(view); };
        source.focused = [this, &view]() -> std::optional<int> {
            const auto focus = windowFocus_.find(&view);
            return focus == windowFocus_.end() ? std::nullopt : focus->second->Focused();
        };
        source.dialog = true;
    }
    source.press = [this, &view](ControlId id) {
        if (Form *form = view.ModelForm())
            PressControl(*form, id);
    };
    shell::MakeAccessible(view, std::move(source));
}

std::vector<AccessibleItem> TableShell::WindowItems(const FormView &view) const {
    auto items = AccessibleWindow(view.ShownControls());
    if (const Form *form = view.ModelForm())
        for (AccessibleItem &item : items)
            item.enabled = item.enabled && CanReceiveInput(*game_, *form, item.control);
    return items;
}

std::vector<AccessibleItem> TableShell::TableItems() const {
    // A control that the rules or an open window refuse is read as disabled: a press would
    // do nothing.
    auto items = AccessibleTable(*game_, table_->ShownControls());
    for (AccessibleItem &item : items)
        item.enabled = item.enabled && CanReceiveInput(*game_, game_->main, item.control);
    return items;
}

void TableShell::AnnounceChanges() {
    shell::AnnounceChanges(*table_);
    for (const auto &view : windows_)
        if (view)
            shell::AnnounceChanges(*view);
}

void TableShell::Attach(Game &game) {
    game_ = &game;
    table_ = MakeView(game.main, nullptr);
    table_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    table_->setAttribute(Qt::WA_DeleteOnClose, false);
    table_->onDrawn = [] { TableDrawn(); };
    hints_ = std::make_unique<KeyHints>(*table_, game.main);
    focus_ = std::make_unique<KeyboardFocus>(
        *table_, [this] { return TableItems(); },
        [this](ControlId id) { PressControl(game_->main, id); });
    table_->paintOverlay = [this](QPainter &painter, const QRegion &region) {
        hints_->Paint(painter, region);
        focus_->Paint(painter, region);
    };
    table_->MakeScalable();
    table_->onRescaled = [this] {
        // The badges are placed at the new size at once, not at the table's next change.
        hints_->Rescale();
        table_->update(hints_->Sync());
        // The other windows grow and shrink with it.
        for (const auto &view : windows_)
            if (view)
                PlaceWindow(*view, false);
        placeToStore_.start();
    };
    table_->onPlaced = [this] {
        if (changingState_ || !table_->isVisible() || table_->isMinimized())
            return;
        // Going into full screen or out of it, the desktop may pass through other states.
        if (!game_->window.fullScreen && !table_->isFullScreen())
            maximized_ = table_->isMaximized();
        placeToStore_.start();
    };
    placeToStore_.setSingleShot(true);
    placeToStore_.setInterval(500);
    QObject::connect(&placeToStore_, &QTimer::timeout, [this] { StoreTablePlace(); });
    AfterFirstFrame(
        [this] {
            tableOnScreen_ = true;
            // The desktop has framed the window by now: its frame stays on the screen too.
            KeepOnScreen(*table_);
            KeepFirstFrame();
            // The table itself goes on the screen at once, before the loading that waits for
            // the first frame.
            const bool kept = table_->ShowingKeptFrame();
            table_->DropKeptFrame();
            Sync();
            if (kept && table_->isVisible())
                table_->repaint();
        },
        kOtherWindowsLatestMs, &timer_);
    // Shown at the first Sync, once the game is loaded: its first frame is the loaded table.
    RestoreTablePlace();
}

namespace {

std::optional<QPoint> ReadPair(const std::string &stored) {
    const QStringList parts = QString::fromStdString(stored).split(',');
    bool first = false, second = false;
    const QPoint pair =
        parts.size() == 2 ? QPoint(parts[0].toInt(&first), parts[1].toInt(&second)) : QPoint();
    if (!first || !second)
        return std::nullopt;
    return pair;
}

std::string PairText(int first, int second) {
    return std::to_string(first) + "," + std::to_string(second);
}

} // namespace

void TableShell::RestoreTablePlace() {
    // "width,height" in logical pixels, as the last run left the window.
    const auto stored = ReadPair(ReadSetting(*game_, kTableSizeKey, ""));
    QSize size = stored ? QSize(stored->x(), stored->y()) : QSize();
    const QSize largest = LargestClientSize(*table_);
    if (size.isEmpty()) {
        // A first start: the table takes a good part of the screen, so that its smallest
        // texts (the advisor's and the trainer's) read well.
        const QScreen *screen = table_->screen();
        const QSize area = screen ? screen->availableGeometry().size() : largest;
        const QSize share(qRound(area.width() * kFirstStartShare),
                          qRound(area.height() * kFirstStartShare));
        size = PictureCache::SizeOf(game_->main.background).scaled(share, Qt::KeepAspectRatio);
    }
    // A size stored at another desktop scale or on a larger screen is fitted to this one.
    size = FittedSize(size, largest, true);
    table_->resize(size.expandedTo(table_->minimumSize()));
    storedPlace_ = ReadPair(ReadSetting(*game_, kTablePlaceKey, ""));
    maximized_ = ReadSetting(*game_, kTableMaximizedKey, "0") == "1";
    if (ReadSetting(*game_, kTableFullScreenKey, "0") == "1" && !game_->window.fullScreen)
        ToggleFullScreen(*game_);
}

void TableShell::StoreTablePlace() {
    if (!game_ || quitting_ || !shownOnce_ || !table_->isVisible() || table_->isMinimized())
        return;
    const bool fullScreen = table_->isFullScreen();
    WriteSetting(*game_, kTableFullScreenKey, fullScreen ? "1" : "0");
    WriteSetting(*game_, kTableMaximizedKey, maximized_ ? "1" : "0");
    // The window's own size and place only as a window: a maximised or full-screen table
    // goes back to them.
    if (fullScreen || table_->isMaximized())
        return;
    WriteSetting(*game_, kTableSizeKey, PairText(table_->width(), table_->height()));
    WriteSetting(*game_, kTablePlaceKey, PairText(table_->x(), table_->y()));
}

FormView *TableShell::Window(const std::string &name) const {
    for (const auto &view : windows_)
        if (view && view->ModelForm() && view->ModelForm()->Name() == name)
            return view.data();
    return nullptr;
}

QWidget *TableShell::DialogOwner() const {
    return table_ && table_->isVisible() ? table_.get() : nullptr;
}

void TableShell::SyncWindowSet() {
    // Windows the model has closed go first; their forms are not read again.
    for (auto &view : windows_) {
        if (!view)
            continue;
        const auto open = std::find_if(game_->windows.begin(), game_->windows.end(),
                                       [&](const auto &w) { return w.get() == view->ModelForm(); });
        if (open == game_->windows.end()) {
            view->paintOverlay = nullptr;
            windowFocus_.erase(view.data());
            dockedFrom_.erase(view.data());
            view->Detach();
            view->hide();
            view->deleteLater();
            view.clear();
        }
    }
    std::erase_if(windows_, [](const QPointer<FormView> &v) { return v.isNull(); });
    for (const auto &form : game_->windows) {
        const bool known = std::any_of(windows_.begin(), windows_.end(),
                                       [&](const auto &v) { return v->ModelForm() == form.get(); });
        if (known)
            continue;
        FormView *view = MakeView(*form, table_.get()).release();
        // A dialog over the table: a title and a close box, nothing to minimise or enlarge.
        Qt::WindowFlags flags =
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (form->topmost)
            flags |= Qt::WindowStaysOnTopHint;
        view->setWindowFlags(flags);
        // Modal to the table alone: the tray icon and its menu stay in the player's reach.
        if (game_->windows.modal == form->Name())
            view->setWindowModality(Qt::WindowModal);
        // Tab goes over the window's controls as it goes over the table's.
        auto focus = std::make_unique<KeyboardFocus>(
            *view, [this, view] { return WindowItems(*view); },
            [this, view](ControlId id) {
                if (Form *shown = view->ModelForm())
                    PressControl(*shown, id);
            });
        view->paintOverlay = [ring = focus.get()](QPainter &painter, const QRegion &region) {
            ring->Paint(painter, region);
        };
        windowFocus_[view] = std::move(focus);
        windows_.emplace_back(view);
        PlaceWindow(*view, true);
    }
}

qreal TableShell::TableScale() const {
    return table_ ? table_->Scale() : 1;
}

qreal TableShell::WindowScale(const FormView &view) const {
    const QSize design = view.DesignSize();
    const QSize largest = LargestClientSize(view);
    qreal scale = TableScale();
    if (!design.isEmpty())
        scale = std::min({scale, qreal(largest.width()) / design.width(),
                          qreal(largest.height()) / design.height()});
    return std::max<qreal>(scale, 0.25);
}

void TableShell::PlaceWindow(FormView &view, bool opening) {
    const Form *form = view.ModelForm();
    if (!form)
        return;
    if (!form->docked) {
        const QSize before = view.size();
        view.ScaleTo(WindowScale(view));
        // Centred on the table when it opens or grows with it, and wholly on the screen.
        if (opening || view.size() != before) {
            const QRect owner = table_->frameGeometry();
            view.move(owner.center() - QPoint(view.width() / 2, view.height() / 2));
            KeepOnScreen(view);
        }
        return;
    }
    // Beside the table, and placed again only when the table or the window's design changed:
    // a docked window the player moved stays where it was put.
    const QRect tableFrame = table_->frameGeometry();
    auto &from = dockedFrom_[&view];
    if (!opening && from == std::make_pair(tableFrame, view.DesignSize()))
        return;
    from = {tableFrame, view.DesignSize()};
    const QScreen *screen = table_->screen();
    const QRect area = screen ? screen->availableGeometry() : tableFrame;
    // The part of the table above the player's cards, on the screen.
    const MainForm &m = game_->main;
    const QRect cards = table_->PlaceOf(0, 0, m.width, m[m.cards[1]].top, true);
    const QRect clearOfCards(table_->mapToGlobal(cards.topLeft()), cards.size());
    const DockPlace place = DockBesideTable(tableFrame, clearOfCards, view.DesignSize(),
                                            FrameAllowance(view), TableScale(), area);
    view.ScaleTo(place.scale);
    view.move(place.topLeft);
}

void TableShell::SyncTableState() {
    const WindowState &state = game_->window;
    changingState_ = true;
    if (!state.visible) {
        if (table_->isVisible())
            table_->hide();
    } else if (state.minimized) {
        if (!table_->isMinimized())
            table_->showMinimized();
    } else if (state.fullScreen != table_->isFullScreen() && table_->isVisible()) {
        // Leaving full screen returns to the window or the maximised table it came from.
        ShowTableAsItWas();
    } else if (!table_->isVisible() || table_->isMinimized()) {
        if (!shownOnce_) {
            // Where the last run left it, or else centred on the screen; wholly on it either way.
            const QScreen *screen = QGuiApplication::primaryScreen();
            if (storedPlace_)
                table_->move(*storedPlace_);
            else if (screen)
                table_->move(screen->availableGeometry().center() -
                             QPoint(table_->width() / 2, table_->height() / 2));
            KeepOnScreen(*table_);
        }
        ShowTableAsItWas();
        table_->raise();
        table_->activateWindow();
    }
    if (table_->isVisible())
        shownOnce_ = true;
    changingState_ = false;
}

void TableShell::ShowTableAsItWas() {
    if (game_->window.fullScreen)
        table_->showFullScreen();
    else if (maximized_)
        table_->showMaximized();
    else
        table_->showNormal();
}

bool TableShell::ShowKeptFirstFrame() {
    if (table_->ShowingKeptFrame())
        return true;
    const WindowState &state = game_->window;
    // Looked for once, when the loaded game first shows its table as a plain window, before
    // the first frame (a start in the tray has had its "first frame" when the table shows).
    if (keptFrameLooked_ || shownOnce_ || tableOnScreen_ || !state.visible ||
        !PictureCache::Shared().KeepsOnDisk())
        return false;
    keptFrameLooked_ = true;
    if (state.minimized || state.fullScreen || maximized_)
        return false;
    firstFrameName_ = FirstFrameName();
    std::optional<QImage> frame = PictureCache::Shared().KeptFrame(firstFrameName_);
    if (!frame || frame->size() != table_->size() * table_->devicePixelRatioF()) {
        // Drawn for real this time, and kept for the next start under the same name: the
        // capture starts once the table shows what was named.
        captureFirstFrame_ = true;
        return false;
    }
    table_->ShowKeptFrame(std::move(*frame));
    return true;
}

void TableShell::KeepFirstFrame() {
    std::optional<QImage> frame = table_->TakeCapturedFrame();
    // The window drops a capture once it changes: a frame still captured shows the table as
    // it was named.
    if (frame && !firstFrameName_.isEmpty())
        PictureCache::Shared().KeepFrame(firstFrameName_, *frame);
    firstFrameName_.clear();
}

QString TableShell::FirstFrameName() const {
    return FirstFramePictureName(game_->main, table_->size(), table_->devicePixelRatioF());
}

void TableShell::Sync(bool paintTableNow) {
    if (!game_ || quitting_)
        return;
    // Until the kept first frame is on the screen nothing else of the table is made ready.
    if (ShowKeptFirstFrame()) {
        SyncTableState();
        return;
    }
    qtTexts_->Follow(GetText(*game_, "Locale"));
    // The table is placed first: the other windows open centred on it.
    SyncTableState();
    SyncWindowSet();
    SyncBusyPointer();
    if (timeline_.Active())
        timeline_.Close(game_->main.Controls());
    else if (paintTableNow)
        table_->repaint(SyncTable());
    else
        table_->update(SyncTable());
    if (std::exchange(captureFirstFrame_, false))
        table_->CaptureNextFrame();
    for (const auto &view : windows_) {
        view->update(view->Sync());
        if (view->ModelForm()->docked)
            PlaceWindow(*view, false);
        if (const auto focus = windowFocus_.find(view.data()); focus != windowFocus_.end())
            view->update(focus->second->Sync());
        const bool shown = view->ModelForm()->visible;
        if (shown && !view->isVisible() && WindowsWaitForTable())
            continue;
        if (shown && !view->isVisible()) {
            view->show();
            view->raise();
        } else if (!shown && view->isVisible()) {
            view->hide();
        }
        if (view->TakeRaiseRequest() && shown) {
            view->raise();
            view->activateWindow();
        }
    }
    AnnounceChanges();
    SyncTrayMenu(false);
    // The table's first frame shows it as loaded: its timers start once that is on the screen.
    if (!keptFrameLooked_ || tableOnScreen_)
        ScheduleTimer();
    // A check started by the event just handled goes on in steps from the event loop.
    if (game_->upgrade.check.Running() && !upgradeSteps_.isActive())
        upgradeSteps_.start();
}

void TableShell::SyncBusyPointer() {
    // The busy pointer stands over every window of the program while the upgrade check and
    // its downloads run.
    const bool busy = game_->upgrade.checkRunning;
    if (busy == busyPointer_)
        return;
    busyPointer_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

QRegion TableShell::SyncTable() {
    QRegion dirty = table_->Sync();
    return dirty + SyncOverlay();
}

QRegion TableShell::SyncOverlay() {
    return hints_->Sync() + focus_->Sync();
}

FormView *TableShell::ViewHolding(const Control &control) const {
    if (table_ && table_->IdOf(control))
        return table_.get();
    for (const auto &view : windows_)
        if (view && view->IdOf(control))
            return view.data();
    return nullptr;
}

void TableShell::RepaintControl(const Control &control) {
    if (!game_ || quitting_)
        return;
    FormView *view = ViewHolding(control);
    if (!view) {
        // A control of a window that opened since the last look.
        Sync();
        view = ViewHolding(control);
    }
    if (!view)
        return;
    if (view->ModelForm()->visible && !view->isVisible() && view != table_.get())
        view->show();
    if (view == table_.get()) {
        // A step that is to be seen becomes a frame; the rest shows with the move's end.
        if (control.repaintHoldMs > 0 && control.visible)
            HoldFrame(ScaledPauseMs(*game_, control.repaintHoldMs));
        else if (!timeline_.Active())
            view->repaint(view->SyncControl(*view->IdOf(control)) + SyncOverlay());
        return;
    }
    view->repaint(view->SyncControl(*view->IdOf(control)));
}

void TableShell::HoldFrame(int64_t ms) {
    if (!game_ || quitting_ || ms <= 0)
        return;
    timeline_.Begin(table_->ShownControls());
    timeline_.Hold(game_->main.Controls(), ms, game_->look.Answers);
    // The frames play once the move has returned to the event loop.
    if (!playback_.isActive())
        playback_.start(0);
}

bool TableShell::CueSound(const SoundCue &cue) {
    if (!timeline_.Active())
        return false;
    timeline_.Cue(cue);
    return true;
}

void TableShell::PlayFrames() {
    if (!game_ || quitting_)
        return;
    while (const auto frame = timeline_.Next()) {
        if (soundOutput_)
            for (const SoundCue &cue : frame->sounds)
                soundOutput_->Start(cue.path, cue.flags, cue.loop, cue.fileExists);
        if (frame->holdMs > 0) {
            table_->repaint(table_->SyncFrom(timeline_.Shown()) + SyncOverlay());
            AnnounceChanges();
            playback_.start(static_cast<int>(std::min<int64_t>(frame->holdMs, 60000)));
            return;
        }
    }
    // The last pause is over: the table shows the game again and its timers go on.
    timeline_.End();
    Sync(true);
}

void TableShell::FinishTimeline() {
    if (!timeline_.Active())
        return;
    playback_.stop();
    timeline_.End();
    Sync(true);
}

int64_t TableShell::RunGameTimers(int64_t now) {
    if (!game_ || quitting_)
        return -1;
    RunDueTimers(*game_, now);
    return NextTimerDue(*game_);
}

bool TableShell::WindowsWaitForTable() const {
    // A window opened with the table (the About window at start) is put on the screen once the
    // table is: the table's first frame waits for nothing else.
    return !tableOnScreen_ && table_->isVisible() && !table_->isMinimized();
}

bool TableShell::Busy() const {
    return !game_ || quitting_;
}

void TableShell::AfterEvent() {
    Sync();
}

void TableShell::Mouse(Form &form, ControlId id, MouseEvent event) {
    if (Busy())
        return;
    DeliverMouse(*game_, form, id, event);
    AfterEvent();
}

bool TableShell::PressTaken(bool onTable, std::optional<ControlId> control) {
    if (Busy() || !timeline_.Active())
        return false;
    // A press while the table still shows a move finishes it at once. On the table the press
    // is taken by that, so that it never acts on cards the player has not seen yet, unless it
    // answers the question already on the screen; in another window it goes on to its control.
    const bool answers =
        onTable && control && AnswersQuestionShown(*game_, *control, timeline_.AnswersShown());
    FinishTimeline();
    return onTable && !answers;
}

void TableShell::CloseBox(Form &form) {
    if (Busy())
        return;
    FinishTimeline();
    quintaro::CloseBox(*game_, form);
    AfterEvent();
}

void TableShell::TableMinimizedChanged(bool minimized) {
    if (Busy() || changingState_ || minimized == game_->window.minimized)
        return;
    FinishTimeline();
    if (minimized)
        MinimizeMain(*game_);
    else
        RestoreMain(*game_);
    AfterEvent();
}

bool TableShell::TableKey(int qtKey) {
    // Esc takes the focus ring off the table: Enter and Space play again.
    if (qtKey == Qt::Key_Escape && focus_ && focus_->Focused()) {
        focus_->Clear();
        return true;
    }
    if (qtKey == Qt::Key_F11 && game_ && !quitting_) {
        FinishTimeline();
        ChooseMenuItem(*game_, game_->main.mnuFullScreen);
        AfterEvent();
        return true;
    }
    const std::string key = KeyName(qtKey);
    if (!game_ || quitting_ || !IsTableKey(key))
        return false;
    if (timeline_.Active()) {
        const bool answers = KeyAnswersQuestionShown(*game_, key, timeline_.AnswersShown());
        FinishTimeline(); // taken by that, as a press is, unless it answers what is asked
        if (!answers)
            return true;
    }
    pressedByKey_ = true;
    PressKey(*game_, key);
    pressedByKey_ = false;
    AfterEvent();
    return true;
}

void TableShell::PressControl(Form &form, ControlId id) {
    if (Busy() || PressTaken(&form == &game_->main, id))
        return;
    pressedByKey_ = true;
    Press(*game_, form, id);
    pressedByKey_ = false;
    AfterEvent();
}

bool TableShell::WindowKey(Form &form, int qtKey) {
    const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    const bool escape = qtKey == Qt::Key_Escape;
    // A window that waits for its answer keeps Enter for its button; the others leave every
    // key but Esc to the table, as if the table had the focus.
    const bool answering = game_ && game_->windows.modal == form.Name();
    if (!escape && !(enter && answering))
        return answering ? false : TableKey(qtKey);
    if (Busy())
        return true;
    FinishTimeline();
    // Esc closes the window as its close box does; Enter presses its button.
    const bool done =
        escape && form.onClose ? quintaro::CloseBox(*game_, form) : PressKeyButton(*game_, form);
    AfterEvent();
    return done;
}

void TableShell::Tray(TrayEvent event) {
    if (Busy())
        return;
    FinishTimeline();
    // A Wayland desktop never tells a window that it minimised it: the table, shown as far as
    // the game knows, is shown afresh, which brings it back from wherever the desktop put it.
    if (event != TrayEvent::RightPress && table_->isVisible() &&
        QGuiApplication::platformName().startsWith("wayland"))
        table_->hide();
    OnTray(*game_, event);
    AfterEvent();
}

bool TableShell::BringToFront(const QString &activationToken) {
    if (Busy() || game_->exited)
        return false;
    FinishTimeline();
    // The Wayland platform raises a window with the token that the desktop gave the start.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    RestoreMain(*game_);
    AfterEvent();
    if (table_->isVisible()) {
        table_->raise();
        table_->activateWindow();
    }
    return true;
}

void TableShell::PopupMenu() {
    if (Busy())
        return;
    Sync();
    // Opened from the keyboard, the menu drops from the Set button.
    const DrawnControl *set = table_->ControlOf(game_->main.menu);
    const QPoint at = pressedByKey_ && set && table_->isVisible()
                          ? table_->mapToGlobal(set->VisibleRect().bottomLeft())
                          : QCursor::pos();
    // The menu leaves the message on the table readable (it may tell what to choose).
    QRect message;
    if (const DrawnControl *bubble = table_->ControlOf(game_->main.messageBubble);
        bubble && bubble->IsShown() && table_->isVisible())
        message = QRect(table_->mapToGlobal(bubble->VisibleRect().topLeft()),
                        bubble->VisibleRect().size());
    const auto chosen =
        ExecPopupMenu(game_->main, at, DialogOwner(), message, MenuKeys(game_->main));
    // The choice is the player's next event: the game takes it once the event that opened the
    // menu (the Set button's click) has ended, as it takes no input in the middle of one.
    if (chosen)
        QTimer::singleShot(0, table_.get(), [this, item = *chosen] { ChooseMenu(item); });
    AfterEvent();
}

QMenu *TableShell::TrayMenu() {
    if (trayMenu_)
        return trayMenu_.get();
    trayMenu_ = std::make_unique<QMenu>();
    SyncTrayMenu(true);
    QObject::connect(trayMenu_.get(), &QMenu::aboutToShow, [this] { SyncTrayMenu(true); });
    QObject::connect(trayMenu_.get(), &QMenu::triggered, [this](const QAction *action) {
        if (!action->data().isValid())
            return;
        // Taken from the event loop, as a choice in the pop-up menu is.
        QTimer::singleShot(0, table_.get(), [this, item = action->data().toInt()] {
            ChooseTrayMenu(static_cast<ControlId>(item));
        });
    });
    return trayMenu_.get();
}

void TableShell::SyncTrayMenu(bool force) {
    if (!trayMenu_ || !game_)
        return;
    std::string state = MenuState(game_->main);
    if (!force && state == trayMenuState_)
        return;
    trayMenuState_ = std::move(state);
    RefillMenu(*trayMenu_, game_->main);
}

void TableShell::ChooseTrayMenu(ControlId item) {
    if (Busy())
        return;
    FinishTimeline();
    ChooseTrayMenuItem(*game_, item);
    AfterEvent();
}

void TableShell::ChooseMenu(ControlId item) {
    if (Busy())
        return;
    FinishTimeline();
    ChooseMenuItem(*game_, item);
    AfterEvent();
}

void TableShell::ScheduleTimer() {
    // The game's timers wait while the table plays a move: they go on from its end.
    const int64_t due = timeline_.Active() ? -1 : NextTimerDue(*game_);
    if (due < 0) {
        timer_.stop();
        return;
    }
    plannedWake_ = PacedWake(*game_, due, lastFrame_, FrameMs());
    const int64_t wait = std::max<int64_t>(0, plannedWake_ - game_->ports.clock.NowMs());
    timer_.start(static_cast<int>(std::min<int64_t>(wait, 24 * 3600 * 1000)));
}

int TableShell::FrameMs() const {
    const QScreen *screen = table_->screen();
    const qreal hertz = screen ? screen->refreshRate() : 0;
    return hertz > 0 ? static_cast<int>(std::ceil(1000 / hertz)) : 17;
}

void TableShell::RunTimers() {
    // No tick while the table plays a move; the schedule is made again at its end.
    if (Busy() || timeline_.Active())
        return;
    const int64_t now = game_->ports.clock.NowMs();
    RunHeldTimers(*game_, plannedWake_, now);
    lastFrame_ = now;
    Sync(true);
}

void TableShell::StepUpgrade() {
    if (Busy() || !StepUpgradeCheck(*game_))
        upgradeSteps_.stop();
    Sync();
}

void TableShell::Quit() {
    if (placeToStore_.isActive())
        StoreTablePlace();
    placeToStore_.stop();
    quitting_ = true;
    playback_.stop();
    upgradeSteps_.stop();
    if (busyPointer_)
        QGuiApplication::restoreOverrideCursor();
    busyPointer_ = false;
    timer_.stop();
    for (const auto &view : windows_)
        if (view)
            view->hide();
    if (table_)
        table_->hide();
    // Only loops that run are ended: an exit asked for with none running would end the next
    // one at once (a message box opened later would not wait for its answer).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

} // namespace quintaro::shell
