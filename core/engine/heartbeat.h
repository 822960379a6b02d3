#pragma once
// Heartbeat: a five-card showdown against the computer, turned card by card, with raises.

namespace quintaro {

class Game;
struct TableState;

// A Heartbeat is being played: its pot cannot be collected until the showdown is won.
bool HeartbeatRunning(const TableState &s);

// One step of phase "Raddoppio" in Heartbeat: reveal, compare, raise or invite a raise.
void HeartbeatRevealStep(Game &g);
// The Ok button during Heartbeat: the next card turns after the raise is settled.
void HeartbeatStep(Game &g);
// The computer folds only against a player's raise it knows it loses to.
bool ComputerFolds(Game &g);

} // namespace quintaro
