#include "engine/double_up.h"

#include "coach/hand_recorder.h"
#include "engine/deal.h"
#include "engine/phases.h"
#include "language/language.h"
#include "presentation/animations.h"
#include "presentation/imagery.h"
#include "presentation/messages.h"
#include "presentation/pictures.h"
#include "presentation/sounds.h"
#include "ui/game.h"

#include <limits>

namespace quintaro {
namespace {

bool GameEnabled(const Game &g, int game) {
    const MainForm &m = g.main;
    switch (game) {
    case kRedAndBlack:
        return m[m.mnuRB].checked;
    case kUpAndDown:
        return m[m.mnuUD].checked;
    default:
        return m[m.mnuHeartbeat].checked;
    }
}

void SetUpHeartbeat(Game &g) {
    MainForm &m = g.main;
    TableState &s = g.state;
    StopWinBlink(g);
    ShowRaiseCaption(g);
    SetVisible(g, {m.PicNumeriBatti, m.LblRaise, m.LblRaise_o}, true);
    m[m.ImgButRaise3].picture = picture::kOk;
    m[m.ImgButPass].picture = picture::kPass;
    m[m.ImgRaddoppio].picture = picture::kHeartbeat;
    SetVisible(g, {m.ImgRaddoppio, m.ImgButPass}, true);
    CoverCards(g, s.PlayerHand, Row::Player, false, true);
    ClearHand(s.PlayerHand);
    ClearHand(s.ComputerHand);
    int minRank = 10;
    DealCards(g, s.PlayerHand, 5, minRank);
    minRank = 10;
    DealCards(g, s.ComputerHand, 5, minRank);
    s.FirstReveal = true;
    ClearCardMarks(s.PlayerHand);
    ClearCardMarks(s.ComputerHand);
}

} // namespace

void RotateDoubleGame(Game &g) {
    static constexpr int16_t kGameOfTurn[] = {0, kHeartbeat, kRedAndBlack, kUpAndDown, kHeartbeat};
    g.DoubleGameTurn = static_cast<int16_t>(g.DoubleGameTurn + 1);
    if (g.DoubleGameTurn == 5)
        g.DoubleGameTurn = 1;
    g.state.DoubleGame = kGameOfTurn[g.DoubleGameTurn];
}

void StartDoubleUp(Game &g) {
    MainForm &m = g.main;
    TableState &s = g.state;
    PlaySoundFile(g, "/Drumroll.wav");
    if (!GameEnabled(g, kHeartbeat) && !GameEnabled(g, kRedAndBlack) &&
        !GameEnabled(g, kUpAndDown)) {
        ShowMessage(g, GetText(g, "ploff"), 4000, 0);
        g.ports.desktop.PopupMenu();
        return;
    }
    s.ComputerShown = s.ComputerNext = s.PlayerShown = 1;
    CoverCards(g, s.ComputerHand, Row::Computer, false, true);
    ClearHand(s.ComputerHand);
    do {
        RotateDoubleGame(g);
    } while (!GameEnabled(g, s.DoubleGame));
    coach::NoteDoubleUpStart(g);
    if (s.DoubleGame == kHeartbeat) {
        SetUpHeartbeat(g);
    } else {
        const bool redBlack = s.DoubleGame == kRedAndBlack;
        m[m.ImgButRaise1].picture = redBlack ? picture::kRed : picture::kUp;
        m[m.ImgButRaise2].picture = redBlack ? picture::kBlack : picture::kDown;
        m[m.ImgButRaise3].picture = picture::kOk;
        SetVisible(g, {m.ImgButRaise1, m.ImgButRaise2}, true);
        m[m.ImgRaddoppio].visible = false;
    }
    m[m.ImgButRaise3].visible = true;
    SetVisible(g, {m.ImgButRaddSi, m.ImgButGioca}, false);
    EnterPhase(g, "Raddoppio");
}

void GuessingStep(Game &g) {
    TableState &s = g.state;
    if (s.ComputerShown == 6) {
        // The row starts again from the last card only now, when the next card is drawn: the
        // card judged last stays beside the one it was judged against while its result shows.
        CoverCards(g, s.ComputerHand, Row::Computer, true, false);
        ShowComputerCard(g, 1, s.ComputerNext - 1, true);
        s.ComputerShown = 2;
    }
    int minRank = 1;
    DealCards(g, s.ComputerHand, 1, minRank);
    ShowComputerCard(g, s.ComputerShown, s.ComputerNext, false);
    // 47 cards drawn: the deck less the hand's five is used up and the win is collected.
    if (s.ComputerNext == 47) {
        HideDoubleUpButtons(g);
        EnterPhase(g, "Incasso");
        return;
    }
    ++s.ComputerNext;
    ++s.ComputerShown;
}

void JudgeGuess(Game &g, Guess choice) {
    TableState &s = g.state;
    PlayClick(g);
    WaitSeconds(g, 0.5);
    EnterPhase(g, "Raddoppio");
    if (s.Phase != "Raddoppio")
        return; // the deck ran out and the win was collected
    const int drawn = s.ComputerHand[static_cast<std::size_t>(s.ComputerNext - 1)].Card;
    const int previous = s.ComputerHand[static_cast<std::size_t>(s.ComputerNext - 2)].Card;
    bool judged = true;
    bool right = false;
    if (s.DoubleGame == kRedAndBlack) {
        const bool red = SuitValue(drawn) == 4 || SuitValue(drawn) == 3;
        right = choice == Guess::First ? red : !red && SuitValue(drawn) != 0;
    } else if (s.DoubleGame == kUpAndDown) {
        right = choice == Guess::First ? CardRank(previous) < CardRank(drawn)
                                       : CardRank(drawn) < CardRank(previous);
    } else {
        judged = false;
    }
    if (judged) {
        if (right)
            DoublingWon(g);
        else
            EnterPhase(g, "PerditaRaddoppio");
    }
    UpdateCreditDisplay(g, 1);
    UpdateBetDisplay(g, 0, 0);
}

void DoublingWon(Game &g) {
    TableState &s = g.state;
    const int64_t doubled = 2 * static_cast<int64_t>(s.Win);
    if (doubled <= std::numeric_limits<int32_t>::max()) {
        s.Win = static_cast<int32_t>(doubled);
        s.Bet = s.Win;
    }
    ++s.WinStreak;
    CelebrateDouble(g);
    if (s.DoubleGame == kRedAndBlack)
        s.Stats.RedBlackWins += 1;
    else if (s.DoubleGame == kUpAndDown)
        s.Stats.UpDownWins += 1;
}

} // namespace quintaro
