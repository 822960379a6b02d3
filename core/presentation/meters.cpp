#include "presentation/meters.h"

#include "engine/money.h"
#include "language/language.h"
#include "presentation/imagery.h"
#include "presentation/stage.h"

namespace quintaro {

void ShowMeters(Stage &g) {
    const TableState &s = g.state;
    MainForm &m = g.main;
    ShowNumber(m, HandBet(s), DigitRow::Bet);
    // The bet pile holds the win, or the pot of a Heartbeat under way.
    ShowNumber(m, WinAtStake(s) ? s.Bet : 0, DigitRow::Win);
    const bool doubling = s.Phase == TablePhase::Doubling && s.DoubleGame != kNoDoubleGame;
    m[m.LblFeltWin].caption = GetText(g, doubling ? "FeltS" : "FeltW");
}

void OfferGameChoice(Stage &g, bool offered) {
    MainForm &m = g.main;
    SetVisible(m, {m.load, m.newGame}, offered);
    SetVisible(m, {m.winDigitsBox, m.LblFeltWin}, !offered);
}

} // namespace quintaro
