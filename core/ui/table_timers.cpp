#include "ui/table_timers.h"

#include "engine/moves.h"
#include "presentation/animations.h"
#include "presentation/imagery.h"
#include "presentation/messages.h"
#include "program/game.h"

#include <array>
#include <cmath>

namespace quintaro {
namespace {

// The 16-colour text-mode palette as &HBBGGRR, entries 1..15.
constexpr std::array<int64_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Which pile each step of the attract mode changes (tens come twice).
void SetAttractField(ChipCounts &counts, int step, int value) {
    // Steps run from 0 to 7. Step 4 overwrites the Tens that step 1 set three ticks before, and
    // step 7 falls to the default, Millions.
    switch (step) {
    case 0:
        counts.Ones = static_cast<int16_t>(value);
        break;
    case 1:
    case 4:
        counts.Tens = static_cast<int16_t>(value);
        break;
    case 2:
        counts.Hundreds = static_cast<int16_t>(value);
        break;
    case 3:
        counts.Thousands = static_cast<int16_t>(value);
        break;
    case 5:
        counts.TenThousands = static_cast<int16_t>(value);
        break;
    case 6:
        counts.HundredThousands = value;
        break;
    default:
        counts.Millions = value;
        break;
    }
}

int RandomWhole(Game &g, int count) {
    // For a Uniform value from 0 up to but not including 1, the result is 1 to count: 0.37 with
    // count 10 gives 3.7, floored to 3, plus 1 makes 4.
    return static_cast<int>(std::floor(g.random.Uniform() * count)) + 1;
}

} // namespace

void AttractTick(Game &g) {
    MainForm &m = g.main;
    // After a game is lost the table holds no chip (nothing is left on its bet, unlike the
    // opening's one chip): its piles stay empty while the paytable plays.
    const bool piles = g.state.Bet != 0;
    SetAttractField(g.attract.credit, g.attract.creditStep, RandomWhole(g, 10));
    g.attract.creditStep = (g.attract.creditStep + 1) % 8;
    if (piles)
        ShowCreditChips(g, g.attract.credit, CreditChips::Set);
    if (!MessageShown(g)) {
        const auto row = static_cast<std::size_t>(g.attract.betStep + 1);
        m[m.paytableNames[row]].colour = kPalette[static_cast<std::size_t>(RandomWhole(g, 15))];
        m[m.paytableWins[row]].colour = kPalette[static_cast<std::size_t>(RandomWhole(g, 15))];
    }
    SetAttractField(g.attract.bet, g.attract.betStep, RandomWhole(g, 10));
    g.attract.betStep = (g.attract.betStep + 1) % 8;
    if (piles)
        ShowBetChips(g, g.attract.bet, BetChips::Set);
}

void OnTableTimer(Game &g, Timer &timer) {
    MainForm &m = g.main;
    if (&timer == m.winBlink) {
        BlinkTick(g);
    } else if (&timer == m.attractStep) {
        AttractTick(g);
    } else if (&timer == m.messageHide) {
        timer.Stop();
        DismissMessage(g);
    } else if (&timer == m.messageShow) {
        timer.Stop();
        ShowPendingMessage(g);
    } else if (&timer == m.music) {
        Play(g.Rules(), Move{MoveKind::ShowAttract});
        timer.Stop();
    }
}

} // namespace quintaro
