#pragma once
// How the Heartbeat showdown's hidden cards can come, as the player sees it: the deal gives
// the player's five cards, then the computer's, each from the tens to kings left; once those
// are gone the cards still to deal come from all the other ranks.
#include "coach/double_up_odds.h"
#include "engine/analysis/deck.h"
#include "engine/evaluation.h"

#include <unordered_map>
#include <vector>

namespace quintaro::coach {

// One side's hand: the cards shown and how many of its hidden cards come from each pool. The
// hidden high cards are dealt into the earlier slots, so they are the first to turn.
struct ShowdownSide {
    CardSet shown = 0;
    int high = 0;
    int low = 0;
};

struct ShowdownDeal {
    ShowdownSide player, computer;
    std::vector<int16_t> highPool, lowPool; // the hidden cards' candidates
};

ShowdownDeal ArrangeShowdown(const ShowdownView &view);

constexpr int kShowdownHand = 5;

// Scores of the hands made of shown and more cards, worked out once each.
class HandScores {
  public:
    explicit HandScores(CardSet shown = 0) : shown_(shown) {}
    const HandResult &Of(CardSet more);

  private:
    CardSet shown_;
    std::unordered_map<CardSet, HandResult> scores_;
};

std::vector<int16_t> CardsOf(CardSet cards);
CardSet SetOf(const std::vector<int16_t> &codes);

} // namespace quintaro::coach
