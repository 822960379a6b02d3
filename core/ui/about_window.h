#pragma once
// Info: the About window with the product, its version and the maker's links.
#include <string>

namespace quintaro {

class Game;

// The About window's form.
inline constexpr const char *kAboutWindow = "Info";

// Shows the About window modally: the table takes no input until it is closed.
void ShowAboutWindow(Game &g);
// Whether the window opens with the table at start: its tick, stored, on unless unticked.
bool AboutShownAtStart(Game &g);
// "Quintaro 1.0.0": the product name and its version.
std::string ProductAndVersion(const Game &g);

} // namespace quintaro
