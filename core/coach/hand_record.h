#pragma once
// One finished hand as the history keeps it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintaro::coach {

// How a hand ended: not paid, its win collected (with or without a double-up), or the win
// lost in a double-up game.
enum class HandEnd : int16_t { kNotPaid = 0, kCollected = 1, kLost = 2 };
std::string_view HandEndName(HandEnd end);
// Nothing for a name the game does not write.
std::optional<HandEnd> HandEndFromName(std::string_view name);

struct HandRecord {
    // Given by the history when the hand is written.
    int64_t Id = 0;
    std::string PlayedAt; // UTC, ISO 8601
    int64_t GameNumber = 0;
    // On writing: the first hand since a new game started, so it opens the next game number.
    bool StartsGame = false;

    int32_t Bet = 0;
    int64_t Staked = 0; // the bet and the chips the player added in a Heartbeat showdown
    std::array<int16_t, 5> Dealt{};
    unsigned Held = 0; // bit i: the dealt card i was kept
    unsigned BestHold = 0;
    double HeldValue = 0; // expected payout of the hold in multiples of the bet
    double BestValue = 0;
    double Cost = 0; // chips of expected payout given up; 0 for a correct hold
    std::array<int16_t, 5> Final{};
    int16_t Category = 0; // of the final hand, 0..8
    int32_t Win = 0;      // what the paytable paid
    int16_t DoubleGame = 0;
    int32_t DoubleSteps = 0; // guesses, or presses of Ok in Heartbeat
    HandEnd End = HandEnd::kNotPaid;
    int64_t Payout = 0; // the chips finally collected
    double CreditAfter = 0;
    // The five first cards came from the high ranks only, the welcome a new game gives its
    // first hands: no fair deal, so the figures of fair play leave the hand out.
    bool WelcomeDeal = false;

    bool Mistake() const { return Cost > 0; }
};

// Cards as the history stores them: the codes separated by single blanks.
std::string CardCodesText(const std::array<int16_t, 5> &cards);
void AppendCardCodes(std::string &out, const std::array<int16_t, 5> &cards);
// A card as a player reads it, in UTF-8: "10♣"; "?" for a code of no card.
std::string CardName(int16_t card);
// Cards as a player reads them, in UTF-8: "J♥ J♠ 10♣ Q♦ K♥"; "?" for a code of no card.
std::string CardNamesText(const std::array<int16_t, 5> &cards);
void AppendCardNames(std::string &out, const std::array<int16_t, 5> &cards);

} // namespace quintaro::coach
