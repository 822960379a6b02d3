/*
 * Brings the table up from the stored settings to a window ready for play. An upgrade is finished
 * first, since it may end the program. Language, sound, menu ticks, speed and colours follow, then
 * the opening move is played and the displays are filled. The window is shown last, in sight or
 * minimised, and that decides whether a kept game is offered now.
 */
#include "ui/startup.h"

#include "engine/moves.h"
#include "language/language.h"
#include "online/upgrade.h"
#include "presentation/animations.h"
#include "presentation/button_captions.h"
#include "presentation/control_moves.h"
#include "presentation/fair_deal.h"
#include "presentation/imagery.h"
#include "presentation/layout.h"
#include "presentation/sounds.h"
#include "presentation/table_speed.h"
#include "program/exit.h"
#include "program/game.h"
#include "storage/settings.h"
#include "ui/about_window.h"
#include "ui/leaving.h"
#include "ui/session_end.h"
#include "ui/window_state.h"

namespace quintaro {
namespace {

void SetPaytableColours(TableLook &s) {
    // Colours are written as &HBBGGRR: 0x0000FFFF is blue 00, green FF, red FF, so yellow, and
    // 0x000000FF is red.
    s.PaytableNameColour = 0x0000FFFF;
    s.PaytableValueColour = 0x00A2EACD;
    s.PaytableShadowColour = 0x003F5849;
    s.BlinkNameColour = 0x000000FF;
    s.BlinkValueColour = 0x000000FF;
}

} // namespace

void SetMainCaption(Game &g) {
    // The name and version alone: a screen reader reads the title at every focus.
    g.main.caption = ProductAndVersion(g);
}

void LoadMain(Game &g) {
    MainForm &m = g.main;
    TableState &s = g.state;
    m.onClose = [&g] { LeaveThroughFrame(g); };
    ShowAllowedGames(g.main, g.state);
    if (FinishUpgrade(g))
        ExitGame(g);
    // Tests the flag rather than the result above, so an exit made inside FinishUpgrade would also
    // end the start-up before the tray icon is added.
    if (g.exited)
        return;
    g.ports.desktop.AddTrayIcon(m.caption);
    BuildLanguageMenu(g);
    g.language.index = StoredPack(g, ReadSetting(g, "lingua", ""));
    ApplyLanguage(g);
    SetSoundOn(g, ReadSetting(g, "suoni", "S") == "S");
    // The tick says whether the game starts with the desktop: the stored wish alone would
    // tick it on a first run, before any entry exists.
    const bool startsWithDesktop =
        ReadSetting(g, "avvio", "S") == "S" && g.ports.desktop.AutostartExists();
    g.AutostartDisabled = !startsWithDesktop;
    m[m.mnuAutostart].checked = startsWithDesktop;
    // The default is N and any value but S counts as off, so the three coaching items start
    // unticked until the player turns them on.
    m[m.mnuAdvisor].checked = ReadSetting(g, "Advisor", "N") == "S";
    m[m.mnuTrainer].checked = ReadSetting(g, "Trainer", "N") == "S";
    m[m.mnuOdds].checked = ReadSetting(g, "Odds", "N") == "S";
    ReadSpeed(g);
    ReadFairDeal(g);
    Salvalingua(g);
    SetMainCaption(g);
    g.look.CardBack = 1;
    SetPaytableColours(g.look);
    StylePaytable(g);
    Play(g.Rules(), Move{MoveKind::OpenTable});
    LightButton(m, m.play);
    LightButton(m, m.newGame);
    LightButton(m, m.load);
    LightButton(m, m.save);
    DimButton(m, m.doubleUp);
    DimButton(m, m.collect);
    CreateChipPiles(g);
    UpdateCreditDisplay(g, CreditChips::Set);
    UpdateBetDisplay(g, BetChips::Set);
    ShowPaytableValues(g);
    LayOutChipPiles(g);
    ShowPaytableValues(g);
    CoverCards(g, s.PlayerHand, Row::Player, false, false);
    CoverCards(g, s.PlayerHand, Row::Computer, false, false);
    Play(g.Rules(), Move{MoveKind::ShowAttract});
    OfferLegalMoves(m, s);
    LetterButtons(g);
    StartMusic(g);
    if (!StartedInTray(g)) {
        g.window.visible = true;
        if (AboutShownAtStart(g))
            ShowAboutWindow(g);
    } else {
        // Shown minimised: hidden into the tray at once where there is one.
        g.window.visible = true;
        MinimizeMain(g);
    }
    // After a start in the tray the table is minimised, so nothing is asked here; RestoreMain
    // makes the offer once the player brings the table back.
    if (TableInSight(g))
        OfferKeptGame(g);
}

} // namespace quintaro
