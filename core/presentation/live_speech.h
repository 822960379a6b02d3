#pragma once
// What happened at the table in a few words, for a screen reader to speak: the cards dealt
// and drawn, the hand made and what it pays, each card and guess of a double-up game, the
// steps of Heartbeat, the advisor's hold and the trainer's verdict while they show, game
// over. It follows the rules' facts, in the language in use, and keeps the words until the
// window takes them.
#include "engine/rule_facts.h"

#include <string>
#include <vector>

namespace quintaro {

class Stage;

class LiveSpeech final : public FactListener {
  public:
    explicit LiveSpeech(Stage &g) : g_(g) {}
    void Happened(const RuleFact &fact) override;

    // The words since the last call, as one text (empty when nothing happened); the advisor's
    // hold and the trainer's verdict are read as the table shows them now.
    std::string Take();

  private:
    void Say(std::string words);
    void Showdown(const fact::ShowdownStep &step);

    Stage &g_;
    std::vector<std::string> said_;
    bool newHand_ = false;    // the cards dealt next are a new hand's
    bool adviceDue_ = false;  // a hand was dealt: the advisor's hold follows
    bool verdictDue_ = false; // a hand was drawn: the trainer's verdict follows
    RowCards shownPlayer_{};  // Heartbeat's cards turned so far, told already
    RowCards shownComputer_{};
};

} // namespace quintaro
