#pragma once
// What the rules tell the table as they go: the engine changes the state and reports each
// step in order; whoever listens (the table's presentation, the coach, a test) decides how it
// looks and sounds. Every event is reported after the state it concerns has changed.
#include "engine/cards.h"
#include "engine/rule_facts.h"

namespace quintaro {

// How the credit's chip pile reaches its new count.
enum class CreditChips { Set, OneByOne };
// How the bet's chip pile reaches its new count: at once, or chip by chip as the player or
// the computer adds to the pot.
enum class BetChips { Set, PlayerAdds, ComputerAdds };

class RuleEvents {
  public:
    virtual ~RuleEvents() = default;

    // The table and the game.
    virtual void TableOpened() = 0;
    virtual void AttractModeEntered() = 0;
    virtual void AttractModeLeft() = 0;
    virtual void GameChoiceOffered(bool offered) = 0; // Load and New

    // Money.
    virtual void CreditChanged(CreditChips how) = 0;
    virtual void BetChanged(BetChips how) = 0;
    virtual void CreditDigitsChanged() = 0; // the digits only, not the pile
    virtual void BetDigitsChanged() = 0;
    virtual void PaytableChanged() = 0;
    virtual void CreditCeilingReached() = 0;

    // Cards and holds.
    virtual void CardsCovered(const CardArray &hand, Row row, bool withSound, bool all) = 0;
    // The player's five cards turn; paced: one by one with the deal's pause.
    virtual void PlayerCardsShown(bool paced) = 0;
    virtual void PlayerCardShown(int position, int index, bool withSound) = 0;
    virtual void ComputerCardShown(int position, int index, bool withSound) = 0;
    virtual void CardsSelectable(bool selectable) = 0;
    virtual void WinBlinkStopped() = 0;
    virtual void PaytableRowsPlain() = 0;

    // Buttons.
    virtual void PlayButtonLit(bool lit) = 0;
    virtual void DoubleOffered(bool offered) = 0; // collect and double
    virtual void MessageHidden() = 0;

    // Double-up games.
    virtual void NoDoubleGameAllowed() = 0;
    virtual void HeartbeatTableShown() = 0;
    virtual void GuessButtonsShown() = 0;
    virtual void DoubleUpButtonsShown() = 0;
    virtual void DoubleUpClosed() = 0;
    virtual void DoubleLost() = 0;
    virtual void ComputerRaised() = 0; // RaiseAmount holds the raise
    virtual void PlayerMayRaise() = 0;
    virtual void RaiseCaptionChanged() = 0;
    virtual void RaiseChanged() = 0;
    virtual void RaiseClosed() = 0;
    virtual void RaiseAboveLimitRefused() = 0;
    virtual void RaiseBelowCallRefused() = 0;

    // The coach's panels.
    virtual void AdviceChanged() = 0;
    virtual void OddsChanged() = 0;
};

} // namespace quintaro
