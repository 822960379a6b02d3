#pragma once
// The player's guide: a page in the chosen language that comes with the game, so the rules
// can be read offline.
#include <string>

namespace quintaro {

class Game;

// The address of the guide: the page of the chosen language pack in the data folder's
// "Guide" (else the English page) as a file address; the on-line guide set by the build
// when no page is there; "" when there is neither.
std::string GuideAddress(Game &g);
// The "?" button and the About window's help link.
void OpenGuide(Game &g);

// path as a file:// address, with everything but letters, digits and "/-._~" escaped.
std::string FileAddress(const std::string &path);

} // namespace quintaro
