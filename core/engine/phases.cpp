#include "engine/phases.h"

#include "coach/double_up_odds_panel.h"
#include "coach/hand_recorder.h"
#include "coach/trainer.h"
#include "engine/deal.h"
#include "engine/double_up.h"
#include "engine/heartbeat.h"
#include "engine/money.h"
#include "engine/rounding.h"
#include "engine/scoring.h"
#include "engine/statistics.h"
#include "presentation/advisor.h"
#include "presentation/animations.h"
#include "presentation/imagery.h"
#include "presentation/layout.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "ui/game.h"
#include "ui/saved_game.h"

namespace quintaro {
namespace {

void HideRaiseDisplay(Game &g) {
    SetVisible(g, {g.main.PicNumeriBatti, g.main.LblRaise, g.main.LblRaise_o}, false);
    g.state.RaiseLimit = 0;
}

// A stake of nothing ended the game: the table stays in the attract mode that game over set,
// instead of opening a betting round that would stake chips the player does not have.
bool StakeEndedGame(const Game &g) {
    return g.state.Bet == 0 && g.state.Phase == "Presentazione";
}

void Presentazione(Game &g) {
    g.StartTimer(*g.main.TimerPre);
    StartMusic(g);
}

void Inizializzazione(Game &g) {
    for (Control &c : g.main.Controls())
        if (c.name.starts_with("ImgBut"))
            c.handCursor = true;
    DisableCards(g);
    SetVisible(g, {g.main.ImgButLoad, g.main.ImgButNew}, true);
    g.state.Bet = 1;
}

void NewGame(Game &g) {
    MainForm &m = g.main;
    TableState &s = g.state;
    ResetStatistics(g);
    coach::NoteNewGame(g);
    coach::UpdateTrainerPlaque(g);
    HideRaiseDisplay(g);
    m.TimerPre->Stop();
    m.Timermusic->Stop();
    s.Bet = 1;
    s.Credit = 49; // a new game is 50 chips, one of them staked at once
    if (s.LoadRequested)
        RestoreSavedGame(g);
    UpdateCreditDisplay(g, 0);
    UpdateBetDisplay(g, 0, 0);
    ShowPaytableValues(g);
    SetVisible(g, {m.ImgButLoad, m.ImgButNew}, false);
    // A restart or load in the middle of a paid hand or a double-up game ends it: its buttons
    // would otherwise collect or double the old win, or play on against the old cards.
    HideDoubleUpButtons(g);
    DimButton(g, m.ImgButRaddNo);
    DimButton(g, m.ImgButRaddSi);
    EnterPhase(g, "Puntata");
    CoverCards(g, s.PlayerHand, Row::Player, true, false);
    CoverCards(g, s.PlayerHand, Row::Computer, true, false);
    for (int i = 1; i <= 8; ++i)
        PaintRowNormal(g, i);
    s.PlayerResult.Category = 0;
    coach::UpdateOddsLabels(g);
}

void Puntata(Game &g) {
    TableState &s = g.state;
    LightButton(g, g.main.ImgButGioca);
    s.ChipsEnabled = true;
    DisableCards(g);
    ClearMarks(s.PlayerHand);
    ResetHoldBars(g);
    ClearUnheld(s.DealtCards, false); // each hand is dealt from a full deck
    UpdateAdvisorPanel(g);
}

void Giocata(Game &g) {
    TableState &s = g.state;
    s.Stats.HandsPlayed += 1;
    s.WinStreak = 0;
    s.LastBet = s.Bet;
    s.ChipsEnabled = false;
    EnableCards(g);
}

void FineMano(Game &g) {
    TableState &s = g.state;
    DisableCards(g);
    if (IsWinningHand(s.PlayerResult)) {
        s.Stats.HandsWon += 1;
        s.Bet = s.Win; // the bet display now shows the amount at stake for doubling
        UpdateCreditDisplay(g, 1);
        UpdateBetDisplay(g, 0, 0);
        EnableDoubleButtons(g);
        DimButton(g, g.main.ImgButGioca);
        return;
    }
    coach::FinishHand(g, 0, s.Credit);
    StakeLastBet(g);
    UpdateCreditDisplay(g, 0);
    UpdateBetDisplay(g, 0, 0);
    ShowPaytableValues(g);
    if (StakeEndedGame(g))
        return;
    EnterPhase(g, "Puntata");
    LightButton(g, g.main.ImgButGioca);
}

void Incasso(Game &g) {
    TableState &s = g.state;
    HideRaiseDisplay(g);
    StopWinBlink(g);
    const int64_t payout = s.Win;
    const double creditBeforePayout = s.Credit;
    CollectWin(g);
    coach::FinishHand(g, payout, creditBeforePayout);
    coach::UpdateOddsLabels(g);
    ClearHand(s.PlayerHand);
    RevealPlayerCards(g, 0);
    ClearHolds(g);
    EnterPhase(g, "Puntata");
    StakeLastBet(g);
    UpdateCreditDisplay(g, 1);
    UpdateBetDisplay(g, 0, 0);
    ShowPaytableValues(g);
    DimButton(g, g.main.ImgButRaddNo);
    DimButton(g, g.main.ImgButRaddSi);
    HideDoubleUpButtons(g);
}

void PerditaRaddoppio(Game &g) {
    TableState &s = g.state;
    HideRaiseDisplay(g);
    s.Win = 0;
    coach::FinishHand(g, 0, s.Credit);
    coach::UpdateOddsLabels(g);
    StakeLastBet(g);
    UpdateCreditDisplay(g, 1);
    UpdateBetDisplay(g, 0, 0);
    ShowPaytableValues(g);
    HideDoubleUpButtons(g);
    StopWinBlink(g);
    DisableDoubleButtons(g);
    if (StakeEndedGame(g))
        return;
    EnterPhase(g, "Puntata");
    PlayLoseSound(g);
    ShowLoseMessage(g);
}

void Raddoppio(Game &g) {
    coach::NoteDoubleUpStep(g);
    if (g.state.DoubleGame == kHeartbeat)
        HeartbeatRevealStep(g);
    else
        GuessingStep(g);
    coach::UpdateOddsLabels(g);
}

} // namespace

void EnterPhase(Game &g, std::string_view name) {
    g.state.Phase = std::string(name);
    if (name == "Presentazione")
        Presentazione(g);
    else if (name == "Inizializzazione")
        Inizializzazione(g);
    else if (name == "NewGame")
        NewGame(g);
    else if (name == "Puntata")
        Puntata(g);
    else if (name == "Giocata")
        Giocata(g);
    else if (name == "FineMano")
        FineMano(g);
    else if (name == "Incasso")
        Incasso(g);
    else if (name == "PerditaRaddoppio")
        PerditaRaddoppio(g);
    else if (name == "Raddoppio")
        Raddoppio(g);
}

void DealOrDraw(Game &g) {
    TableState &s = g.state;
    if (s.Phase == "Presentazione")
        return;
    if (s.Bet == 0)
        MoveChip(g, 0, 0);
    StopWinBlink(g);
    if (s.Phase == "Puntata") {
        coach::NoteDeal(g);
        coach::UpdateTrainerPlaque(g);
        s.Win1Played = s.Win2Played = false;
        ClearUnheld(s.PlayerHand, false);
        CoverCards(g, s.PlayerHand, Row::Player, true, false);
        HideMessage(g);
        CoverCards(g, s.PlayerHand, Row::Computer, false, false);
        ClearHand(s.PlayerHand);
        // A player's first hands ever come from the high cards only.
        int minRank = s.Stats.HandsPlayed >= 10 ? 1 : ToInt16(10 - s.Stats.HandsPlayed);
        DealCards(g, s.PlayerHand, 5, minRank);
        EnterPhase(g, "Giocata");
        RevealPlayerCards(g, s.DealPause);
        ScorePlayerHand(g);
        ShowHoldsFromHand(g);
        UpdateAdvisorPanel(g);
        return;
    }
    coach::NoteHold(g);
    ClearUnheld(s.PlayerHand, false);
    CoverCards(g, s.PlayerHand, Row::Player, true, false);
    WaitSeconds(g, 0.7);
    ClearMarks(s.PlayerHand);
    int minRank = 1;
    DealCards(g, s.PlayerHand, CountUnheld(g), minRank);
    RevealPlayerCards(g, s.DealPause);
    ScorePlayerHand(g);
    coach::NoteFinalHand(g);
    ShowHoldsFromHand(g);
    coach::UpdateTrainerPlaque(g);
    EnterPhase(g, "FineMano");
    UpdateAdvisorPanel(g);
}

void ToggleHold(Game &g, int index) {
    Control &bar = g.main[g.main.ImgButHold[static_cast<std::size_t>(index)]];
    CardSlot &slot = g.state.PlayerHand[static_cast<std::size_t>(index)];
    if (bar.tag == "H") {
        bar.tag.clear();
        slot.Marked = false;
    } else {
        bar.tag = "H";
        slot.Marked = true;
    }
    ShowHoldBar(g, index);
    UpdateAdvisorPanel(g);
    PlaySoundFile(g, "/S11.wav");
}

void ExitGame(Game &g) {
    PlayClickAlways(g);
    g.ports.desktop.RemoveTrayIcon();
    g.window.visible = false;
    g.exited = true;
    g.ports.desktop.Quit();
}

} // namespace quintaro
