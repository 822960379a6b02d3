#pragma once
// Every text of a language pack measured with the table's fonts against the place it is shown
// in: the speech bubble (made smaller where needed, never below its smallest size), the
// paytable, the statistics, the felt's lettering, the advisor's and the trainer's plaques, the
// double-up odds, the About window and the ranked holds; the showdown's lines, which leave no
// word alone where they wrap; and the words lettered on the buttons, which may be narrowed a
// little but never made smaller.
#include "language/language_pack.h"

#include <set>
#include <string>
#include <vector>

namespace quintaro {
class Game;
}

namespace quintaro::packcheck {

// Opens the windows whose boxes hold texts of the pack: the About window with the advisor's
// return, the statistics, the ranked holds and the upgrade's download window.
void OpenWindowsWithTexts(Game &g);

// The texts that do not fit their place, one line each, with the keys they are made of. A key
// the pack lacks is measured with its English text, as the game shows it.
std::vector<std::string> TextsThatDoNotFit(Game &g, const std::vector<LanguageEntry> &pack,
                                           const std::vector<LanguageEntry> &english);

// The keys of the pack that this check places nowhere: neither measured in a box nor known to
// be shown where the desktop or Qt sizes them (menus, message boxes, tooltips, the History
// window).
std::vector<std::string> KeysPlacedNowhere(const std::vector<LanguageEntry> &pack);

} // namespace quintaro::packcheck
