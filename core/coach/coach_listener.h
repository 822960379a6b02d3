#pragma once
// The coach follows the hand by the rules' facts: the history recorder notes each moment, the
// trainer's plaque shows the verdict of the last draw.
#include "engine/rule_facts.h"

namespace quintaro {
class Stage;
}

namespace quintaro::coach {

class CoachListener final : public FactListener {
  public:
    explicit CoachListener(Stage &g) : g_(g) {}
    void Happened(const RuleFact &fact) override;

  private:
    Stage &g_;
};

} // namespace quintaro::coach
