/*
 * Both listeners append to a list of their own in the order the rules call them, and nothing is
 * dropped until a test drains that list with Take. A test hands them to the Table, plays a step,
 * then compares what was gathered. Since the two lists are separate, the order of a fact relative
 * to an event is not kept. A test that checks one step alone must drain what earlier steps left.
 */
#pragma once
// Listeners of the rules: one keeps the facts they report, one writes down each event of the
// table's presentation by name, with its arguments.
#include "engine/rule_events.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintaro::test {

class RecordingFacts final : public FactListener {
  public:
    // Oldest first; the facts stay typed values, so a test can compare a whole list with ==, order
    // and fields included.
    std::vector<RuleFact> facts;

    // The facts reported since the last call.
    std::vector<RuleFact> Take() { return std::exchange(facts, {}); }
    void Happened(const RuleFact &fact) override { facts.push_back(fact); }
    // The last fact of type F reported, or nothing.
    template <typename F> std::optional<F> Last() const {
        // Searches from the newest end, so the first match is the latest fact of that type; get_if
        // gives null for the other types. Facts already handed out by Take are no longer found.
        for (auto it = facts.rbegin(); it != facts.rend(); ++it)
            if (const F *fact = std::get_if<F>(&*it))
                return *fact;
        return std::nullopt;
    }
};

class RecordingEvents final : public RuleEvents {
  public:
    // Oldest first, one string per call; a repeated event is kept each time.
    std::vector<std::string> events;

    // The events recorded since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    // Matches the whole string, arguments included: after PlayButtonLit(true), "PlayButtonLit yes"
    // is found but "PlayButtonLit" is not. The list is left as it was.
    bool Saw(const std::string &event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    void TableOpened() override { Note("TableOpened"); }
    void AttractModeEntered() override { Note("AttractModeEntered"); }
    void AttractModeLeft() override { Note("AttractModeLeft"); }
    void GameChoiceOffered(bool offered) override { Note("GameChoiceOffered", offered); }
    void CreditChanged(CreditChips how) override {
        // Set gives the bare name; any other value counts as one by one.
        Note(how == CreditChips::Set ? "CreditChanged" : "CreditChanged one by one");
    }
    void BetChanged(BetChips how) override {
        Note(how == BetChips::Set          ? "BetChanged"
             : how == BetChips::PlayerAdds ? "BetChanged player adds"
                                           : "BetChanged computer adds");
    }
    void CreditDigitsChanged() override { Note("CreditDigitsChanged"); }
    void BetDigitsChanged() override { Note("BetDigitsChanged"); }
    void PaytableChanged() override { Note("PaytableChanged"); }
    void CreditCeilingReached() override { Note("CreditCeilingReached"); }
    void CardsCovered(const CardArray &, Row row, bool withSound, bool all) override {
        // Unlike the yes/no events, a flag adds its word only when true: the computer's row with
        // sound but not all gives "CardsCovered computer sound". The cards themselves are not
        // written down.
        Note(std::string("CardsCovered ") + (row == Row::Player ? "player" : "computer") +
             (withSound ? " sound" : "") + (all ? " all" : ""));
    }
    void PlayerCardsShown(bool paced) override { Note("PlayerCardsShown", paced); }
    void PlayerCardShown(int position, int index, bool withSound) override {
        // Position 2, index 1 with sound gives "PlayerCardShown 2 1 yes".
        Note("PlayerCardShown " + std::to_string(position) + " " + std::to_string(index),
             withSound);
    }
    void ComputerCardShown(int position, int index, bool withSound) override {
        Note("ComputerCardShown " + std::to_string(position) + " " + std::to_string(index),
             withSound);
    }
    void CardsSelectable(bool selectable) override { Note("CardsSelectable", selectable); }
    void WinBlinkStopped() override { Note("WinBlinkStopped"); }
    void PaytableRowsPlain() override { Note("PaytableRowsPlain"); }
    void PlayButtonLit(bool lit) override { Note("PlayButtonLit", lit); }
    void DoubleOffered(bool offered) override { Note("DoubleOffered", offered); }
    void MessageHidden() override { Note("MessageHidden"); }
    void NoDoubleGameAllowed() override { Note("NoDoubleGameAllowed"); }
    void HeartbeatTableShown() override { Note("HeartbeatTableShown"); }
    void GuessButtonsShown() override { Note("GuessButtonsShown"); }
    void DoubleUpButtonsShown() override { Note("DoubleUpButtonsShown"); }
    void DoubleUpClosed() override { Note("DoubleUpClosed"); }
    void DoubleLost() override { Note("DoubleLost"); }
    void ComputerRaised() override { Note("ComputerRaised"); }
    void PlayerMayRaise() override { Note("PlayerMayRaise"); }
    void RaiseCaptionChanged() override { Note("RaiseCaptionChanged"); }
    void RaiseChanged() override { Note("RaiseChanged"); }
    void RaiseClosed() override { Note("RaiseClosed"); }
    void RaiseAboveLimitRefused() override { Note("RaiseAboveLimitRefused"); }
    void RaiseBelowCallRefused() override { Note("RaiseBelowCallRefused"); }
    void AdviceChanged() override { Note("AdviceChanged"); }
    void OddsChanged() override { Note("OddsChanged"); }

  private:
    void Note(const std::string &event) { events.push_back(event); }
    // Both values leave a mark, so DoubleOffered(false) reads "DoubleOffered no" and cannot be
    // mistaken for an event without a flag.
    void Note(const std::string &event, bool flag) {
        events.push_back(event + (flag ? " yes" : " no"));
    }
};

} // namespace quintaro::test
