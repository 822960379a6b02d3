#pragma once
#include "json_writer.h"

namespace quintaro {

class Game;

// The dump's member "odds" while a double-up game waits for the player: the chance of each
// guess, or of winning the Heartbeat showdown. Nothing at other times.
void WriteOdds(JsonWriter &json, const Game &g);

} // namespace quintaro
