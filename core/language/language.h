#pragma once
// The language of the table: lookup, the packs beside the program, the menu of packs.
#include "language/language_pack.h"

#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

class Stage;

// The pack in use: its texts, its praise for won doublings, and its entry in the menu.
struct LanguageInUse {
    LanguageTable texts;
    std::vector<std::string> praise;
    int index = 0;
};

// The current pack's text for key; the built-in English text where the pack has none.
std::string GetText(const Stage &g, std::string_view key);
// The same with %1 and %2 replaced by first and second.
std::string FilledText(const Stage &g, std::string_view key, const std::string &first,
                       const std::string &second = {});
// A pack's text with its marks %1 and %2 replaced by first and second.
std::string FillIn(std::string text, const std::string &first, const std::string &second = {});
// Loads "<data folder>/Language/<name>.res" (folder and file found without regard to case).
void LoadLanguage(Stage &g, const std::string &name);
void BuildLanguageMenu(Stage &g);
// The listed pack that speaks the first of the languages, given as the program's information
// has them ("de:it:en_GB.UTF-8": the pack whose Locale is "it", if there is no "de" pack), or
// the first.
int PackForLocale(Stage &g, const std::string &languages);
// Whether entry index of the language menu names a pack found beside the program.
bool PackListed(const Stage &g, int index);
// The menu entry of the pack stored under "lingua": by its name, or by its place in the menu as
// earlier versions stored it; else the desktop's language.
int StoredPack(Stage &g, const std::string &stored);
void ApplyLanguage(Stage &g);
// Stores the chosen pack's name under "lingua" and ticks its menu entry.
void Salvalingua(Stage &g);
// The player picked entry index of the language menu.
void ChooseLanguage(Stage &g, int index);

} // namespace quintaro
