#pragma once
// The table's listener of the rules: turns each rule event and fact into what the player sees
// and hears on the form model.
#include "engine/rule_events.h"

namespace quintaro {

// A forward declaration is enough for a reference, and it is needed: stage.h includes this header
// because Stage holds a presenter by value, so including stage.h here would make a circle.
class Stage;

class TablePresenter final : public RuleEvents, public FactListener {
  public:
    // Runs while the Stage is still being built, with members declared after the presenter not yet
    // constructed. It may therefore store the reference but must not use the stage.
    explicit TablePresenter(Stage &g) : g_(g) {}

    void TableOpened() override;
    void AttractModeEntered() override;
    void AttractModeLeft() override;
    void GameChoiceOffered(bool offered) override;

    void CreditChanged(CreditChips how) override;
    void BetChanged(BetChips how) override;
    void CreditDigitsChanged() override;
    void BetDigitsChanged() override;
    void PaytableChanged() override;
    void CreditCeilingReached() override;

    void CardsCovered(const CardArray &hand, Row row, bool withSound, bool all) override;
    void PlayerCardsShown(bool paced) override;
    void PlayerCardShown(int position, int index, bool withSound) override;
    void ComputerCardShown(int position, int index, bool withSound) override;
    void CardsSelectable(bool selectable) override;
    void WinBlinkStopped() override;
    void PaytableRowsPlain() override;

    void PlayButtonLit(bool lit) override;
    void DoubleOffered(bool offered) override;
    void MessageHidden() override;

    void NoDoubleGameAllowed() override;
    void HeartbeatTableShown() override;
    void GuessButtonsShown() override;
    void DoubleUpButtonsShown() override;
    void DoubleUpClosed() override;
    void DoubleLost() override;
    void ComputerRaised() override;
    void PlayerMayRaise() override;
    void RaiseCaptionChanged() override;
    void RaiseChanged() override;
    void RaiseClosed() override;
    void RaiseAboveLimitRefused() override;
    void RaiseBelowCallRefused() override;

    void AdviceChanged() override;
    void OddsChanged() override;

    void Happened(const RuleFact &fact) override;

  private:
    // What each fact shows and sounds on the table.
    void On(const fact::GameStarted &);
    void On(const fact::Drawing &drawing);
    void On(const fact::CardsDealt &dealt);
    void On(const fact::ChipMoved &moved);
    void On(const fact::HoldsChanged &held);
    void On(const fact::HandScored &scored);
    void On(const fact::DoubleUpStarted &);
    void On(const fact::HandFinished &);
    void On(const fact::GuessJudged &judged);
    void On(const fact::ShowdownStep &step);
    void On(const fact::HeartbeatPassed &passed);
    void On(const fact::GameOver &);
    // The facts the table shows through the steps of RuleEvents.
    void On(const auto &) {}

    Stage &g_;
    bool newHand_ = false; // the cards going are a new hand's, not the draw's
};

} // namespace quintaro
