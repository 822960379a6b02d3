#include "ui/table_handlers.h"

#include "coach/double_up_odds_panel.h"
#include "coach/trainer.h"
#include "desktop/autostart.h"
#include "engine/double_up.h"
#include "engine/heartbeat.h"
#include "engine/money.h"
#include "engine/phases.h"
#include "language/language.h"
#include "online/upgrade.h"
#include "presentation/advisor.h"
#include "presentation/animations.h"
#include "presentation/imagery.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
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
    MainForm &m = g.main;
    if (on)
        PlayClickAlways(g);
    else
        PlayClick(g);
    m[m.suono_on].visible = on;
    m[m.suono_off].visible = !on;
    WriteSetting(g, "suoni", on ? "S" : "N");
}

void OnMouseDown(Game &g, ControlId id) {
    MainForm &m = g.main;
    TableState &s = g.state;
    if (const int row = m.ChipRowOf(id); row >= 0) {
        MoveChip(g.Rules(), row, m[id].index);
    } else if (const int card = IndexIn(m.ImgButCarta, id); card >= 1) {
        ToggleHold(g.Rules(), card);
    } else if (const int bar = IndexIn(m.ImgButHold, id); bar >= 1) {
        ToggleHold(g.Rules(), bar);
    } else if (id == m.ImgButGioca) {
        if (s.Phase != TablePhase::Attract)
            PlayClick(g);
    } else if (id == m.ImgButNew || id == m.ImgButRaddSi) {
        PlayClick(g);
    } else if (id == m.ImgButLoad) {
        RequestLoad(g);
    } else if (id == m.ImgButRaddNo) {
        if (!HeartbeatRunning(s)) {
            PlayClick(g);
            EnterPhase(g.Rules(), TablePhase::Collecting);
        }
    } else if (id == m.LblMsg) {
        HideMessage(g);
    }
}

void OnClick(Game &g, ControlId id) {
    MainForm &m = g.main;
    if (id == m.ImgButGioca) {
        DealOrDraw(g.Rules());
    } else if (id == m.ImgButNew) {
        g.state.LoadRequested = false;
        EnterPhase(g.Rules(), TablePhase::NewGame);
    } else if (id == m.ImgButSave) {
        SaveGame(g);
    } else if (id == m.ImgButRaddSi) {
        StartDoubleUp(g.Rules());
    } else if (id == m.ImgButRaise1) {
        JudgeGuess(g.Rules(), Guess::First);
    } else if (id == m.ImgButRaise2) {
        JudgeGuess(g.Rules(), Guess::Second);
    } else if (id == m.ImgButRaise3) {
        if (g.state.DoubleGame == kHeartbeat) {
            HeartbeatStep(g.Rules());
        } else {
            PlayClick(g);
            WaitSeconds(g, 0.3);
            EnterPhase(g.Rules(), TablePhase::Collecting);
        }
    } else if (id == m.ImgButPass) {
        EnterPhase(g.Rules(), TablePhase::DoubleLost);
    } else if (id == m.ImgButSet) {
        g.ports.desktop.PopupMenu();
    } else if (id == m.ImgButHelp) {
        OpenGuide(g);
    } else if (id == m.ImgButM) {
        ShowAboutWindow(g);
    } else if (id == m.ImgButEnd) {
        LeaveThroughExit(g);
    } else if (id == m.suono_on) {
        SwitchSound(g, false);
    } else if (id == m.suono_off) {
        SwitchSound(g, true);
    }
}

void Restart(Game &g) {
    TableState &s = g.state;
    s.LoadRequested = false;
    EnterPhase(g.Rules(), TablePhase::NewGame);
    CoverCards(g, s.PlayerHand, Row::Player, false, false);
    CoverCards(g, s.PlayerHand, Row::Computer, false, false);
    ShowMessage(g, GetText(g, "Newga"), 3000, 0);
}

void ToggleAutostart(Game &g) {
    Control &item = g.main[g.main.avvioautom];
    item.checked = !item.checked;
    g.AutostartDisabled = !item.checked;
    // The tick and the stored wish change all the same; the player learns that the desktop
    // will not start the game.
    if (!UpdateAutostartEntry(g) && !g.AutostartDisabled)
        ShowMessage(g, GetText(g, "autof"), 3000, 0);
    WriteSetting(g, "avvio", g.AutostartDisabled ? "N" : "S");
}

} // namespace

void RequestLoad(Game &g) {
    g.state.LoadRequested = true;
    // Without a saved game the load starts a new game, and says so.
    ShowMessage(g, GetText(g, HasSavedGame(g) ? "loadc" : "loadn"), 3000, 0);
    EnterPhase(g.Rules(), TablePhase::NewGame);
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
        bool &allowed = g.state.GamesAllowed[static_cast<std::size_t>(game)];
        allowed = !allowed;
        ShowAllowedGames(g);
    } else if (item == m.avvioautom) {
        ToggleAutostart(g);
    } else if (item == m.mnuAdvisor) {
        ToggleAdvisor(g);
    } else if (item == m.mnuTrainer) {
        coach::ToggleTrainer(g);
    } else if (item == m.mnuOdds) {
        coach::ToggleOdds(g);
    } else if (item == m.mnuHistory) {
        g.ports.desktop.ShowHistory();
    } else if (item == m.mnuFullScreen) {
        ToggleFullScreen(g);
    } else if (const int language = IndexIn(m.mnuLanguage, item); language >= 0) {
        ChooseLanguage(g, language);
    } else if (item == m.mnurestart) {
        Restart(g);
    } else if (item == m.mnuLoad) {
        RequestLoad(g);
    } else if (item == m.mnuStatistic) {
        ShowStatisticsWindow(g);
    } else if (item == m.mnuUpgrade) {
        if (CheckForUpgrade(g))
            ExitGame(g);
    } else if (item == m.chiudi) {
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
