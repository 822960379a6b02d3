#pragma once
// The tooltips of the table's buttons, cards and chips: what a press does, and its key.

namespace quintaro {

class Game;

// Sets every tooltip from the language pack in use.
void ApplyToolTips(Game &g);

} // namespace quintaro
