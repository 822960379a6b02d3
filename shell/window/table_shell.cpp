#include "window/table_shell.h"

#include "presentation/pictures.h"
#include "ui/events.h"
#include "ui/game.h"
#include "ui/keyboard.h"
#include "ui/window_state.h"
#include "window/form_view.h"
#include "window/key_hints.h"
#include "window/picture_cache.h"
#include "window/popup_menu.h"
#include "window/table_keys.h"
#include "window/twips.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <thread>

namespace quintaro::shell {
namespace {

// Each step of a chip's flight stays on the screen this long, so the ten steps read as a
// short movement instead of a flicker.
constexpr auto kFlightStep = std::chrono::milliseconds(14);

// The statistics window shows the table's felt behind its labels.
int BackgroundOf(const std::string &window) {
    if (window == "Main" || window == "FrmStatistic")
        return picture::kTableBackground;
    return 0;
}

} // namespace

TableShell::TableShell() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { RunTimers(); });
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
    if (isTable) {
        events.minimizedChanged = [this](bool minimized) { TableMinimizedChanged(minimized); };
        events.key = [this](int qtKey) { return TableKey(qtKey); };
    }
    // The table is as large as its felt; the other windows take their size from the model.
    const QSize size = isTable ? PictureCache::SizeOf(picture::kTableBackground)
                               : QSize(ToPixels(form.width), ToPixels(form.height));
    return std::make_unique<FormView>(form, std::move(events), BackgroundOf(form.Name()), size,
                                      owner);
}

void TableShell::Attach(Game &game) {
    game_ = &game;
    table_ = MakeView(game.main, nullptr);
    table_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    table_->setAttribute(Qt::WA_DeleteOnClose, false);
    hints_ = new KeyHints(*table_, game.main);
    Sync();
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
        Qt::WindowFlags flags =
            Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (form->topmost)
            flags |= Qt::WindowStaysOnTopHint;
        view->setWindowFlags(flags);
        if (game_->modalWindow == form->Name())
            view->setWindowModality(Qt::ApplicationModal);
        // Centred on the table.
        const QRect owner = table_->frameGeometry();
        view->move(owner.center() - QPoint(view->width() / 2, view->height() / 2));
        windows_.emplace_back(view);
    }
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
    } else if (!table_->isVisible() || table_->isMinimized()) {
        if (!shownOnce_) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            if (screen) {
                const QRect area = screen->availableGeometry();
                table_->move(area.center() - QPoint(table_->width() / 2, table_->height() / 2));
            }
        }
        table_->showNormal();
        table_->raise();
        table_->activateWindow();
    }
    if (table_->isVisible())
        shownOnce_ = true;
    changingState_ = false;
}

void TableShell::Sync() {
    if (!game_ || quitting_)
        return;
    // The table is placed first: the other windows open centred on it.
    SyncTableState();
    SyncWindowSet();
    table_->update(SyncTable());
    for (const auto &view : windows_) {
        view->update(view->Sync());
        const bool shown = view->ModelForm()->visible;
        if (shown && !view->isVisible()) {
            view->show();
            view->raise();
        } else if (!shown && view->isVisible()) {
            view->hide();
        }
    }
    ScheduleTimer();
}

void TableShell::SyncAndPaint() {
    if (!game_ || quitting_)
        return;
    SyncTableState();
    SyncWindowSet();
    table_->repaint(SyncTable());
    for (const auto &view : windows_) {
        if (view->ModelForm()->visible && !view->isVisible())
            view->show();
        view->repaint(view->Sync());
    }
    ScheduleTimer();
}

QRegion TableShell::SyncTable() {
    QRegion dirty = table_->Sync();
    return dirty + hints_->Sync();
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
    QRegion dirty = view->SyncControl(*view->IdOf(control));
    if (view == table_.get())
        dirty += hints_->Sync();
    view->repaint(dirty);
    if (control.name == "Picfiche" && control.visible)
        std::this_thread::sleep_for(kFlightStep);
}

void TableShell::AfterEvent() {
    Sync();
}

void TableShell::Mouse(Form &form, ControlId id, MouseEvent event) {
    if (!game_ || quitting_)
        return;
    DeliverMouse(*game_, form, id, event);
    AfterEvent();
}

void TableShell::CloseBox(Form &form) {
    if (!game_ || quitting_)
        return;
    if (&form == &game_->main) {
        // A close from the table's frame ends the program, without the exit button's click;
        // whatever the game is waiting for (an upgrade's probe or download) ends with it.
        game_->ports.desktop.RemoveTrayIcon();
        game_->exited = true;
        Quit();
        return;
    }
    quintaro::CloseBox(*game_, form);
    AfterEvent();
}

void TableShell::TableMinimizedChanged(bool minimized) {
    if (!game_ || quitting_ || changingState_ || minimized == game_->window.minimized)
        return;
    if (minimized)
        MinimizeMain(*game_);
    else
        RestoreMain(*game_);
    AfterEvent();
}

bool TableShell::TableKey(int qtKey) {
    const auto key = TableKeyFor(qtKey);
    if (!game_ || quitting_ || !key)
        return false;
    PressKey(*game_, *key);
    AfterEvent();
    return true;
}

void TableShell::Tray(TrayEvent event) {
    if (!game_ || quitting_)
        return;
    OnTray(*game_, event);
    AfterEvent();
}

void TableShell::PopupMenu() {
    if (!game_ || quitting_)
        return;
    Sync();
    const auto chosen = ExecPopupMenu(game_->main, QCursor::pos(), DialogOwner());
    if (chosen)
        ChooseMenuItem(*game_, *chosen);
    AfterEvent();
}

void TableShell::ScheduleTimer() {
    const int64_t due = NextTimerDue(*game_);
    if (due < 0) {
        timer_.stop();
        return;
    }
    const int64_t wait = std::max<int64_t>(0, due - game_->ports.clock.NowMs());
    timer_.start(static_cast<int>(std::min<int64_t>(wait, 24 * 3600 * 1000)));
}

void TableShell::RunTimers() {
    if (!game_ || quitting_)
        return;
    RunDueTimers(*game_, game_->ports.clock.NowMs());
    AfterEvent();
}

void TableShell::Quit() {
    quitting_ = true;
    timer_.stop();
    for (const auto &view : windows_)
        if (view)
            view->hide();
    if (table_)
        table_->hide();
    QCoreApplication::exit(0);
}

} // namespace quintaro::shell
