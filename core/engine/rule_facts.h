#pragma once
// What happened at the table, as data: the rules report each fact once the state it concerns
// has changed. A fact says what the game did (these cards were dealt, the guess was right),
// never how the table shows it; the presentation, the coach, the history and the
// accessibility layer each make of it what they need.
#include "engine/table_state.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace quintaro {

enum class Row { Player, Computer };

// The five places of a row, 1..5 (0 is unused): a card code, or 0 where no card lies or
// none was dealt.
using RowCards = std::array<int16_t, 6>;

// The cards of a hand at the places marked.
inline RowCards CardsAt(const CardArray &hand, const std::array<bool, 6> &places) {
    RowCards cards{};
    for (std::size_t i = 1; i <= 5; ++i)
        if (places[i])
            cards[i] = hand[i].Card;
    return cards;
}

namespace fact {

// A game began with fifty chips, or from the saved holding.
struct GameStarted {
    bool loaded = false;
    SavedHolding holding;
    bool operator==(const GameStarted &) const = default;
};

// A chip of a row went between the piles: amount > 0 onto the bet, < 0 back to the credit.
struct ChipMoved {
    int row = 0;
    int index = 0;
    int amount = 0;
    bool operator==(const ChipMoved &) const = default;
};

// Cards were dealt to a row at the places given (the deal, the draw, Heartbeat's rows, whose
// cards lie face down until the showdown turns them).
struct CardsDealt {
    Row row = Row::Player;
    RowCards cards{};
    bool faceUp = true;
    bool operator==(const CardsDealt &) const = default;
};

// The player holds the places marked, 1..5: the combination found, or the player's choice.
struct HoldsChanged {
    std::array<bool, 6> held{};
    bool byPlayer = false;
    bool operator==(const HoldsChanged &) const = default;
};

// The player's cards go but for those held: all of them for a new hand's deal, the unheld
// ones for the draw. The cards that come are told by CardsDealt.
struct Drawing {
    bool newHand = false;
    std::array<bool, 6> held{};
    bool operator==(const Drawing &) const = default;
};

// The player's hand was scored: its category, what it pays (0 for a losing hand) and the
// places 1..5 of the cards that make the paying combination (none for a losing hand).
struct HandScored {
    int16_t category = 0;
    int32_t win = 0;
    bool final = false; // after the draw
    std::array<bool, 6> combination{};
    bool operator==(const HandScored &) const = default;
};

// A win is played in a double-up game (kNoDoubleGame: none is allowed, the win waits).
struct DoubleUpStarted {
    int16_t game = kNoDoubleGame;
    int32_t stake = 0;
    bool operator==(const DoubleUpStarted &) const = default;
};

// A card of the guessing row was drawn at place position, 1..5.
struct CardDrawn {
    int position = 0;
    int16_t card = 0;
    bool operator==(const CardDrawn &) const = default;
};

// A guess was judged against the card drawn; win is the amount at stake after it.
struct GuessJudged {
    bool first = true; // red or up
    bool right = false;
    int16_t card = 0;
    int32_t win = 0;
    bool operator==(const GuessJudged &) const = default;
};

// A step of Heartbeat: the cards turned so far in both rows, who is ahead and the raise that
// stands. ending: the showdown was played, or the computer folded.
struct ShowdownStep {
    enum class Ending { None, PlayerWon, ComputerWon, ComputerFolded };
    RowCards player{};
    RowCards computer{};
    bool computerAhead = false;
    double raise = 0;
    Ending ending = Ending::None;
    bool operator==(const ShowdownStep &) const = default;
};

// The player passed in Heartbeat: the pot goes to the computer, the showdown unplayed.
struct HeartbeatPassed {
    bool operator==(const HeartbeatPassed &) const = default;
};

// The raise standing was called: the pot and the credit as they now are.
struct PotSettled {
    int32_t pot = 0;
    double credit = 0;
    bool operator==(const PotSettled &) const = default;
};

// The hand is over: payout chips went to the credit (0 when none), which held
// creditBeforePayout before.
struct HandFinished {
    int64_t payout = 0;
    double creditBeforePayout = 0;
    bool operator==(const HandFinished &) const = default;
};

// No chip is left to stake.
struct GameOver {
    bool operator==(const GameOver &) const = default;
};

} // namespace fact

using RuleFact =
    std::variant<fact::GameStarted, fact::ChipMoved, fact::CardsDealt, fact::HoldsChanged,
                 fact::Drawing, fact::HandScored, fact::DoubleUpStarted, fact::CardDrawn,
                 fact::GuessJudged, fact::ShowdownStep, fact::HeartbeatPassed, fact::PotSettled,
                 fact::HandFinished, fact::GameOver>;

class FactListener {
  public:
    virtual ~FactListener() = default;
    virtual void Happened(const RuleFact &fact) = 0;
};

// Hands each fact to its listeners in the order they were added.
class FactBus final : public FactListener {
  public:
    void Listen(FactListener &listener) { listeners_.push_back(&listener); }
    void Happened(const RuleFact &fact) override {
        for (FactListener *listener : listeners_)
            listener->Happened(fact);
    }

  private:
    std::vector<FactListener *> listeners_;
};

} // namespace quintaro
