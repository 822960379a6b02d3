/*
 * Turns and covers the cards of the two rows, switches the double-up buttons and drives the blink
 * of the winning paytable row. The card functions set the picture of the control at a place, may
 * play a sound and may hold the table before the next card. The blink alternates between two
 * beats, with the beat kept in the win timer's tag, and its row comes from the player's result in
 * the table state. The win sounds start from the same ticks, each held back by a flag once it has
 * played.
 */
#include "presentation/animations.h"
#include "presentation/table_timing.h"

#include "engine/evaluation.h"
#include "presentation/imagery.h"
#include "presentation/layout.h"
#include "presentation/messages.h"
#include "presentation/pictures.h"
#include "presentation/sounds.h"
#include "presentation/stage.h"

namespace quintaro {
namespace {

// Card 0 stands for a card that shows its back, in the chosen design; any other card number is
// itself the picture's number.
int PictureOf(const Stage &g, int card) {
    return card == 0 ? picture::kCardBackBase + g.look.CardBack : card;
}

ControlId CardControl(const Stage &g, Row row, int position) {
    const auto &set = row == Row::Player ? g.main.cards : g.main.computerCards;
    return set[static_cast<std::size_t>(position)];
}

void PaintRow(Stage &g, int row, Colour name, Colour value) {
    g.main[g.main.paytableNames[static_cast<std::size_t>(row)]].colour = name;
    g.main[g.main.paytableWins[static_cast<std::size_t>(row)]].colour = value;
}

} // namespace

void RevealPlayerCards(Stage &g, bool paced) {
    for (int i = 1; i <= 5; ++i) {
        const ControlId card = CardControl(g, Row::Player, i);
        g.main[card].picture = PictureOf(g, g.state.PlayerHand[static_cast<std::size_t>(i)].Card);
        // A held card gets its picture again but neither sound nor pause: with 2 and 4 held, a
        // paced draw plays S1, S3 and S5 and pauses after 1 and 3.
        if (g.state.Held[static_cast<std::size_t>(i)])
            continue;
        PlaySoundFile(g, "/S" + std::to_string(i) + ".wav");
        if (i < 5 && paced)
            WaitMs(g, timing::kDealCard);
    }
}

void CoverCards(Stage &g, const CardArray &hand, Row row, bool withSound, bool all) {
    for (int i = 1; i <= 5; ++i) {
        // Unless the whole row is to go, a marked card keeps its picture and costs no time.
        if (!all && hand[static_cast<std::size_t>(i)].Marked)
            continue;
        const ControlId card = CardControl(g, row, i);
        const int back = picture::kCardBackBase + g.look.CardBack;
        // Read before the picture is overwritten, because the pause below depends on what the card
        // showed until now.
        const bool turned = g.main[card].picture != back;
        g.main[card].picture = back;
        if (withSound)
            PlaySoundFile(g, "/S20.wav");
        // The pause between cards is there to be seen: none before the table is on the
        // screen (the start covers both rows before it shows the table), none after a card
        // that already showed its back.
        if (i < 5 && g.window.visible && turned)
            WaitMs(g, timing::kCoverCardMs);
    }
}

namespace {
void ShowCard(Stage &g, Row row, int position, int card, bool withSound) {
    const ControlId control = CardControl(g, row, position);
    g.main[control].picture = PictureOf(g, card);
    if (withSound)
        PlaySoundFile(g, "/S20.wav");
}
} // namespace

// The place on the row and the slot in the hand are separate: position 1 with index 3 shows the
// hand's third card at the first place.
void ShowComputerCard(Stage &g, int position, int index, bool withSound) {
    ShowCard(g, Row::Computer, position, g.state.ComputerHand[static_cast<std::size_t>(index)].Card,
             withSound);
}

void ShowPlayerCard(Stage &g, int position, int index, bool withSound) {
    ShowCard(g, Row::Player, position, g.state.PlayerHand[static_cast<std::size_t>(index)].Card,
             withSound);
}

void EnableDoubleButtons(Stage &g) {
    LightButton(g.main, g.main.collect);
    LightButton(g.main, g.main.doubleUp);
}

void DisableDoubleButtons(Stage &g) {
    DimButton(g.main, g.main.collect);
    DimButton(g.main, g.main.doubleUp);
}

void HideDoubleUpButtons(Stage &g) {
    MainForm &m = g.main;
    SetVisible(m, {m.guessFirst, m.guessSecond, m.ok, m.pass, m.heartbeatPicture}, false);
    SetVisible(m, {m.doubleUp, m.play}, true);
}

// The timer may stop on the coloured beat, so the row is painted back. The row is found through
// the player's result, which must still be that of the blinking hand.
void StopWinBlink(Stage &g) {
    g.main.winBlink->Stop();
    if (IsWinningHand(g.state.PlayerResult))
        PaintRowNormal(g, g.state.PlayerResult.Category);
}

void BlinkTick(Stage &g) {
    TableState &s = g.state;
    if (!IsWinningHand(s.PlayerResult))
        return;
    const int row = s.PlayerResult.Category;
    Timer &timer = *g.main.winBlink;
    // Coloured beat: the tag becomes "L" and the tick ends here. The next tick finds "L", clears
    // it and goes on to the normal colours and the sounds.
    if (timer.tag != "L") {
        timer.tag = "L";
        if (!MessageShown(g))
            PaintRow(g, row, g.look.BlinkNameColour, g.look.BlinkValueColour);
        return;
    }
    timer.tag.clear();
    // The beat goes on under a message, but the row is not painted while one shows.
    if (!MessageShown(g))
        PaintRowNormal(g, row);
    TableLook &look = g.look;
    // One sound at most starts per tick, on the normal beat. From a cleared tag the first comes
    // with the second tick and the other with the fourth at the earliest, once the hand is over.
    if (!look.Win1Played) {
        PlayWin1(g);
        look.Win1Played = true;
    } else if (s.Phase == TablePhase::HandOver && !look.Win2Played) {
        PlayWin2(g);
        look.Win2Played = true;
    }
}

} // namespace quintaro
