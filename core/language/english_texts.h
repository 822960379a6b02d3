#pragma once
// The English pack built into the program: every key the game looks up, with the text shown
// where a pack lacks the key or leaves it empty.
#include "language/language_pack.h"

#include <string_view>

namespace quintaro {

// The shipped English.res as it was when the program was built.
std::string_view EnglishPackContent();
const LanguageTable &EnglishTexts();

} // namespace quintaro
