#pragma once
// The tooltips of the table's buttons, cards and chips: what a press does, and its key.

namespace quintaro {

class Stage;

// Sets every tooltip from the language pack in use.
void ApplyToolTips(Stage &g);

} // namespace quintaro
