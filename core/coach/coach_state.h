#pragma once
// What the coach keeps about the hand in play until it is written to the history.
#include "coach/hand_record.h"
#include "coach/heartbeat_solver.h"
#include "coach/hold_verdict.h"

#include <memory>
#include <optional>

namespace quintaro::coach {

struct CoachState {
    // The hand from its draw until it ends; empty before the draw.
    std::optional<HandRecord> hand;
    // The verdict on the last draw, shown by the trainer until the next deal.
    std::optional<HoldVerdict> verdict;
    int verdictBet = 0;
    double creditAtDraw = 0;
    bool gameStarted = false; // the next hand finished opens a new game number
    bool historyOff = false;  // it cannot be used in this run and the player was told
    bool movedAsideTold = false;
    bool busyTold = false; // that hands wait for another program to let the history go
    // The ranked holds' window lists all 32 holds rather than the best five.
    bool rankingShowsAll = false;
    // The Heartbeat in play: the computer called a raise of the player with all its cards up,
    // so the player's hand loses; and the search of the showdown, kept for its later steps.
    bool heartbeatLost = false;
    std::shared_ptr<HeartbeatSolver> heartbeatSolver = std::make_shared<HeartbeatSolver>();
};

} // namespace quintaro::coach
