#pragma once
// Heartbeat's decisions valued exactly, as the player meets them: from the cards face up, the
// pot, the raise open and the credit, the expected chips of calling against passing when the
// computer has raised, and of every raise when the player leads.
//
// The game is searched to its end over what the player can know: every card that can turn
// next (as the deal gives them, see showdown_deal.h), every raise of the computer (a whole
// number from 1 to the pot, each as likely, cut to the credit), every raise of the player (0
// to the pot, within the credit) and the computer's fold (only against a player's raise, once
// all its cards are up, when the player's whole hand beats its own; a call then tells the
// player that the showdown is lost). Every raise keeps the pot plus twice the credit the
// same, so a position is its cards and its credit, and each is worked out once.
#include "coach/double_up_odds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quintaro::coach {

struct HeartbeatPosition {
    ShowdownView cards;
    int64_t pot = 0;    // the pot before the raise now open
    int64_t credit = 0; // the credit before the player's chips of that raise
    int64_t stake = 0;  // the player's own chips in that pot
    // The raise open: the computer's when it leads, the chips the player has put in when the
    // player leads.
    int64_t raise = 0;
    // The computer called a raise of the player with all its cards up: it does not lose.
    bool knownLost = false;
};

// Chips are counted against what the player holds now: the credit and the player's own chips
// in the pot. Passing gives up the stake, so its value is minus the stake.
struct HeartbeatValues {
    bool solved = false; // false: the search would have passed its limit; no values
    bool computerLeads = false;
    double call = 0; // the computer leads: the expected chips of calling its raise
    double pass = 0;
    std::vector<double> raises; // the player leads: of raising 0, 1, ... chips
    int64_t bestRaise = 0;      // the smallest of the best raises
    int64_t positions = 0;      // positions worked out: the cost of the answer
};

// Positions worked out before the search gives up; the default keeps an answer within about
// a tenth of a second.
constexpr int64_t kHeartbeatPositionLimit = 150'000;

HeartbeatValues SolveHeartbeat(const HeartbeatPosition &position,
                               int64_t positionLimit = kHeartbeatPositionLimit);

class HeartbeatSearch;

// Keeps what it worked out for the later steps of the same showdown: after the first answer
// the next steps' answers are mostly looked up.
class HeartbeatSolver {
  public:
    explicit HeartbeatSolver(int64_t positionLimit = kHeartbeatPositionLimit);
    ~HeartbeatSolver();
    HeartbeatSolver(HeartbeatSolver &&) noexcept;
    HeartbeatSolver &operator=(HeartbeatSolver &&) noexcept;

    HeartbeatValues Values(const HeartbeatPosition &position);

  private:
    int64_t limit_;
    std::unique_ptr<HeartbeatSearch> search_;
    // The cards face up and the pot plus twice the credit of the last position given up on:
    // asked again, it is not searched again.
    std::vector<uint64_t> givenUp_;
};

} // namespace quintaro::coach
