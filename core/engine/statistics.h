#pragma once

namespace quintaro {

class Game;

void ResetStatistics(Game &g);

} // namespace quintaro
