#pragma once
// Heartbeat: a five-card showdown against the computer, turned card by card, with raises.
#include "engine/table.h"

namespace quintaro {

// A Heartbeat is being played: its pot cannot be collected until the showdown is won.
bool HeartbeatRunning(const TableState &s);
// One step of the doubling phase in Heartbeat: reveal, compare, raise or invite a raise.
void HeartbeatRevealStep(const Table &t);
// The Ok button during Heartbeat: the next card turns after the raise is settled.
void HeartbeatStep(const Table &t);
// Pass: the player gives the pot up.
void PassHeartbeat(const Table &t);
// The computer folds only against a player's raise it knows it loses to.
bool ComputerFolds(TableState &s);

} // namespace quintaro
