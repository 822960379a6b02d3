#pragma once

namespace quintaro {

class Game;

// Makes the automatic start entry agree with AutostartDisabled: removed when it is set,
// otherwise written to start the program in the tray ("S"). False when that failed, for
// example for a program whose path an entry cannot hold.
bool UpdateAutostartEntry(Game &g);

} // namespace quintaro
