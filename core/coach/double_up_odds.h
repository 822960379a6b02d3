#pragma once
// The exact chances of the double-up games, from the cards the player has seen and the way
// the game deals: the guessing games draw from what is left of the hand's deck, and the two
// Heartbeat hands come from the tens to kings left, all ranks only once those run out.
#include <cstdint>
#include <vector>

namespace quintaro::coach {

// A set of cards as a mask over 0..51 (suit-major, as the analyser counts them).
using CardSet = uint64_t;
CardSet CardBit(int code);

// The chance that the first and the second guess is right.
struct GuessOdds {
    double First = 0;
    double Second = 0;
};

// Red and Black: red is the first guess. out: the cards that cannot come next.
GuessOdds RedBlackOdds(CardSet out);
// Up and Down: up is the first guess; an equal rank loses both, the ace ranks lowest.
GuessOdds UpDownOdds(int previousCode, CardSet out);

struct ShowdownView {
    std::vector<int16_t> PlayerShown;   // the player's cards face up, in order
    std::vector<int16_t> ComputerShown; // the computer's
    CardSet SeenBefore = 0;             // cards dealt in the hand before the showdown
};

struct ShowdownOdds {
    double PlayerWins = 0; // the chance the player's full hand beats the computer's
    bool Exact = true;     // false: a seeded simulation
    double StandardError = 0;
    int64_t Deals = 0; // deals counted or simulated
};

// Deals counted beyond this go to the simulation instead; the default keeps the count within
// about 50 ms.
constexpr int64_t kExactDealLimit = 3'000'000;
constexpr int64_t kSimulatedDeals = 200'000;

ShowdownOdds HeartbeatOdds(const ShowdownView &view, int64_t exactLimit = kExactDealLimit,
                           uint64_t seed = 1);

} // namespace quintaro::coach
