#include "engine/heartbeat.h"

#include "engine/phases.h"
#include "engine/rounding.h"
#include "language/language.h"
#include "presentation/animations.h"
#include "presentation/imagery.h"
#include "presentation/layout.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "ui/game.h"

#include "engine/number_text.h"
#include <cmath>

namespace quintaro {
namespace {

void ComputerRaises(Game &g) {
    TableState &s = g.state;
    s.ChipsEnabled = false;
    g.random.Reseed(g.ports.clock.TimeOfDayMicros());
    s.RaiseAmount = std::floor(g.random.Uniform() * s.Bet + 1);
    if (s.RaiseAmount > s.Credit)
        s.RaiseAmount = s.Credit;
    s.Bet = ToInt32(s.Bet + s.RaiseAmount);
    s.RaiseLimit = s.Bet;
    const std::string text = s.Credit != 0
                                 ? GetText(g, "IamWi") + kLineBreak + GetText(g, "IamRe") + " " +
                                       NumberText(s.RaiseAmount) + kLineBreak + GetText(g, "DoYoA")
                                 : GetText(g, "IamWi") + kLineBreak + GetText(g, "youNc") +
                                       kLineBreak + GetText(g, "InotR");
    ShowMessage(g, text, 7000, 500);
    g.ports.clock.WaitProcessingEvents(1500);
    ShowNumber(g, ToInt32(s.RaiseAmount), DigitRow::Raise);
    UpdateBetDisplay(g, 0.1F, 1);
    ShowPaytableValues(g);
}

void PlayerLeads(Game &g) {
    TableState &s = g.state;
    s.RaiseLimit = s.Bet;
    s.ChipsEnabled = true;
    if (s.Credit != 0)
        ShowMessage(g, GetText(g, "YouW1") + kLineBreak + GetText(g, "YouW2"), 7000, 500);
    else
        ShowMessage(g, GetText(g, "YouW1") + kLineBreak + GetText(g, "butNR"), 0, 500);
}

} // namespace

bool HeartbeatRunning(const TableState &s) {
    // A passed, lost, folded or abandoned Heartbeat leaves its number in DoubleGame; only
    // the phase tells whether it still runs.
    return s.DoubleGame == kHeartbeat && s.Phase == phase::kRaddoppio;
}

void HeartbeatRevealStep(Game &g) {
    TableState &s = g.state;
    ClearCardMarks(s.PlayerHand);
    ClearCardMarks(s.ComputerHand);
    if (s.ComputerShown < 6)
        ShowComputerCard(g, s.ComputerShown, s.ComputerNext, !s.FirstReveal);
    if (s.PlayerShown < 6)
        ShowPlayerCard(g, s.PlayerShown, s.PlayerShown, !s.FirstReveal);
    const HandResult player = EvaluateHand(s.PlayerHand, s.PlayerShown);
    const HandResult computer = EvaluateHand(s.ComputerHand, s.ComputerShown);
    s.ComputerAhead = CompareHands(player, computer);
    if (s.PlayerShown == 5 && s.ComputerShown == 5) {
        if (s.ComputerAhead) {
            ShowLoseMessage(g);
            EnterPhase(g, "PerditaRaddoppio");
        } else {
            s.WinStreak = 10;
            s.Win = s.Bet;
            // Nothing is left to raise: chips put on the pot now would be lost at collecting.
            s.ChipsEnabled = false;
            CelebrateDouble(g);
            s.DoubleGame = kNoDoubleGame;
            g.main[g.main.ImgButPass].visible = false;
            s.Stats.HeartbeatWins += 1;
        }
        return;
    }
    s.RaiseAmount = 0;
    ShowNumber(g, 0, DigitRow::Raise);
    if (s.ComputerAhead)
        ComputerRaises(g);
    else
        PlayerLeads(g);
    ShowRaiseCaption(g);
    s.FirstReveal = false;
}

void HeartbeatStep(Game &g) {
    TableState &s = g.state;
    HideMessage(g);
    PlayClick(g);
    const auto computerTurns = [&s] {
        ++s.ComputerShown;
        ++s.ComputerNext;
    };
    // The side that is behind draws level first.
    if (s.ComputerAhead) {
        if (s.PlayerShown < 5)
            ++s.PlayerShown;
        else
            computerTurns();
    } else {
        if (s.ComputerShown < 5)
            computerTurns();
        else
            ++s.PlayerShown;
    }
    if (!s.ComputerAhead && ComputerFolds(g)) {
        ShowMessage(g, GetText(g, "Ipass"), 3000, 0);
        PlayClick(g);
        WaitSeconds(g, 0.3);
        s.Win = s.Bet;
        EnterPhase(g, "Incasso");
        return;
    }
    if (s.ComputerAhead)
        s.Credit -= s.RaiseAmount;
    s.Bet = ToInt32(s.Bet + s.RaiseAmount);
    UpdateCreditDisplay(g, 0);
    UpdateBetDisplay(g, 0.1F, s.ComputerAhead ? -1.0F : 1.0F);
    EnterPhase(g, "Raddoppio");
}

bool ComputerFolds(Game &g) {
    TableState &s = g.state;
    ClearMarks(s.PlayerHand);
    ClearMarks(s.ComputerHand);
    const HandResult player = EvaluateHand(s.PlayerHand, 5);
    const HandResult computer = EvaluateHand(s.ComputerHand, 5);
    return s.RaiseAmount != 0 && s.ComputerShown == 5 && !CompareHands(player, computer);
}

} // namespace quintaro
