#include "ui/table_handlers.h"

#include "coach/double_up_odds_panel.h"
#include "coach/ranked_holds_window.h"
#include "coach/trainer.h"
#include "desktop/autostart.h"
#include "engine/double_up.h"
#include "engine/moves.h"
#include "language/language.h"
#include "online/upgrade.h"
#include "presentation/advisor.h"
#include "presentation/animations.h"
#include "presentation/fair_deal.h"
#include "presentation/imagery.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "presentation/table_controls.h"
#include "presentation/table_speed.h"
#include "presentation/table_timing.h"
#include "program/exit.h"
#include "program/game.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
#include "ui/about_window.h"
#include "ui/guide.h"
#include "ui/leaving.h"
#include "ui/statistics_window.h"
#include "ui/window_state.h"

namespace quintaro {
namespace {

int IndexIn(const auto &set, ControlId id) {
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i] == id)
            return static_cast<int>(i);
    return -1;
}

void SwitchSound(Game &g, bool on) {
    if (on)
        PlayClickAlways(g);
    else
        PlayClick(g);
    SetSoundOn(g, on);
    WriteSetting(g, "suoni", on ? "S" : "N");
}

// Passing while ahead gives up a pot the player could win: the first press asks.
bool PassConfirmed(Game &g) {
    if (g.state.ComputerAhead)
        return true;
    return g.ports.boxes.Show(GetText(g, "PassQ"), g.info.productName, BoxButtons::OkCancel,
                              BoxIcon::Question) == BoxAnswer::Ok;
}

// A control acts as the button goes down or on its click, as its row in the table of controls
// says. A control whose move the rules refuse takes no input at all (CanReceiveInput), so each
// move here is legal.
void Act(Game &g, const TableControlRow &row, ControlId id) {
    const std::optional<Move> move = MoveOfControl(g.main, g.state, id);
    switch (row.action) {
    case ControlAction::Hold:
    case ControlAction::Chip:
    case ControlAction::DealOrDraw:
        Play(g.Rules(), *move);
        break;
    case ControlAction::NewGame:
        Play(g.Rules(), *move);
        TellOfTheWelcome(g);
        break;
    case ControlAction::LoadGame:
        RequestLoad(g);
        break;
    case ControlAction::Collect:
        PlayClick(g);
        Play(g.Rules(), *move);
        break;
    case ControlAction::DoubleUp:
        PlaySoundFile(g, "/Drumroll.wav");
        Play(g.Rules(), *move);
        break;
    case ControlAction::GuessFirst:
    case ControlAction::GuessSecond:
        // The guess is heard, and made, before its card is drawn.
        PlayClick(g);
        WaitMs(g, timing::kGuessMs);
        Play(g.Rules(), *move);
        break;
    case ControlAction::CallOrCollect:
        PlayClick(g);
        // Ok takes the win after a short wait; it turns the next Heartbeat card at once.
        if (move->kind == MoveKind::Collect)
            WaitMs(g, timing::kCollectOkMs);
        Play(g.Rules(), *move);
        break;
    case ControlAction::Fold:
        if (PassConfirmed(g))
            Play(g.Rules(), *move);
        break;
    case ControlAction::SaveGame:
        SaveGame(g);
        break;
    case ControlAction::OpenMenu:
        g.ports.desktop.PopupMenu();
        break;
    case ControlAction::OpenGuide:
        OpenGuide(g);
        break;
    case ControlAction::ShowAbout:
        ShowAboutWindow(g);
        break;
    case ControlAction::Leave:
        LeaveThroughExit(g);
        break;
    case ControlAction::SoundOff:
        SwitchSound(g, false);
        break;
    case ControlAction::SoundOn:
        SwitchSound(g, true);
        break;
    case ControlAction::RankedHolds:
        coach::ShowRankedHolds(g);
        break;
    }
}

void OnMouseDown(Game &g, ControlId id) {
    MainForm &m = g.main;
    if (g.look.MessageUntilPress && id != m.message)
        DismissMessage(g);
    const TableControlRow *row = RowOfControl(m, id);
    if (!row) {
        if (id == m.message)
            DismissMessage(g);
        return;
    }
    if (row->actsOn == ActsOn::Press)
        Act(g, *row, id);
    // The buttons that deal, start a game or double click as they go down.
    else if (row->action == ControlAction::DealOrDraw || row->action == ControlAction::NewGame ||
             row->action == ControlAction::DoubleUp)
        PlayClick(g);
}

void OnClick(Game &g, ControlId id) {
    if (const TableControlRow *row = RowOfControl(g.main, id); row && row->actsOn == ActsOn::Click)
        Act(g, *row, id);
}

void Restart(Game &g) {
    if (!MayStartAnotherGame(g))
        return;
    TableState &s = g.state;
    Play(g.Rules(), Move{MoveKind::NewGame});
    CoverCards(g, s.PlayerHand, Row::Player, false, false);
    CoverCards(g, s.PlayerHand, Row::Computer, false, false);
    if (!TellOfTheWelcome(g))
        ShowMessage(g, GetText(g, "Newga"), 3000, 0);
}

void ToggleAutostart(Game &g) {
    Control &item = g.main[g.main.mnuAutostart];
    item.checked = !item.checked;
    g.AutostartDisabled = !item.checked;
    // The tick and the stored wish change all the same; the player learns that the desktop
    // will not start the game.
    if (!UpdateAutostartEntry(g) && !g.AutostartDisabled)
        ShowMessage(g, GetText(g, "autof"), 3000, 0);
    WriteSetting(g, "avvio", g.AutostartDisabled ? "N" : "S");
}

// The check goes on in steps after the menu's handler has returned; the program ends once
// the new version runs.
Task<void> UpgradeThenLeave(Game &g) {
    auto check = CheckForUpgrade(g);
    if (const bool started = co_await check; started)
        ExitGame(g);
}

} // namespace

void RequestLoad(Game &g) {
    // The saved game replaces the chips on the table: saving them first would overwrite the
    // very game being loaded, so the question is only whether to go on. Without a saved game
    // the load starts a new game, which asks as a restart does.
    const bool saved = HasSavedGame(g);
    if (saved) {
        if (AnotherGameLosesChips(g) &&
            g.ports.boxes.Show(GetText(g, "savLd"), g.info.productName, BoxButtons::OkCancel,
                               BoxIcon::Question) != BoxAnswer::Ok)
            return;
    } else if (!MayStartAnotherGame(g)) {
        return;
    }
    ShowMessage(g, GetText(g, saved ? "loadc" : "loadn"), 3000, 0);
    // A Yes that has just saved the table still starts the new game it promised.
    const bool savedJustNow = !saved && HasSavedGame(g);
    Play(g.Rules(), savedJustNow ? Move{MoveKind::NewGame} : Move::Load(ReadSavedHolding(g)));
    PlayClick(g);
}

void OnTableMouse(Game &g, ControlId id, MouseEvent event) {
    if (event == MouseEvent::Down)
        OnMouseDown(g, id);
    else if (event == MouseEvent::Click)
        OnClick(g, id);
}

void OnMenu(Game &g, ControlId item) {
    MainForm &m = g.main;
    if (const int game = DoubleGameOfItem(m, item); game != kNoDoubleGame) {
        ToggleDoubleGame(g.state, game);
        ShowAllowedGames(g.main, g.state);
    } else if (item == m.mnuAutostart) {
        ToggleAutostart(g);
    } else if (item == m.mnuFairDeal) {
        ToggleFairDeal(g);
    } else if (item == m.mnuAdvisor) {
        ToggleAdvisor(g);
    } else if (item == m.mnuTrainer) {
        coach::ToggleTrainer(g);
    } else if (item == m.mnuOdds) {
        coach::ToggleOdds(g);
    } else if (item == m.mnuRanking) {
        coach::ShowRankedHolds(g);
    } else if (item == m.mnuHistory) {
        g.ports.desktop.ShowHistory();
    } else if (const int speed = IndexIn(m.mnuSpeeds, item); speed >= 0) {
        ChooseSpeed(g, static_cast<TableSpeed>(speed));
    } else if (item == m.mnuFullScreen) {
        ToggleFullScreen(g);
    } else if (const int language = IndexIn(m.mnuLanguage, item); language >= 0) {
        ChooseLanguage(g, language);
    } else if (item == m.mnuRestart) {
        Restart(g);
    } else if (item == m.mnuLoad) {
        RequestLoad(g);
    } else if (item == m.mnuStatistic) {
        ShowStatisticsWindow(g);
    } else if (item == m.mnuUpgrade) {
        // Refused while a check runs.
        g.upgrade.check.Start(UpgradeThenLeave(g));
    } else if (item == m.mnuClose) {
        LeaveThroughExit(g);
    }
}

void OnTray(Game &g, TrayEvent event) {
    if (event == TrayEvent::RightPress)
        g.ports.desktop.PopupMenu();
    else
        RestoreMain(g);
}

} // namespace quintaro
