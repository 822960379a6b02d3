#pragma once
// The keys of a language pack against the game's own list of keys (the English pack) and
// against the keys the program's sources look up.
#include "language/language_pack.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quintaro::packcheck {

struct KeyFindings {
    std::vector<std::string> missing; // the game's keys the pack lacks or leaves empty
    std::vector<std::string> unknown; // keys of the pack the game does not have
    std::vector<std::string> unused;  // keys of the pack the program never looks up
};

// keysInUse: upper-case keys, as KeysNamedInSources gives them.
KeyFindings CheckKeys(const std::vector<LanguageEntry> &pack,
                      const std::vector<LanguageEntry> &english,
                      const std::set<std::string> &keysInUse);

// The keys of english named in the C++ sources under the folders given: written whole in
// quotes ("Jacks"), or as the letters of a numbered family ("stat" for stat1 to stat7). Upper
// case.
std::set<std::string> KeysNamedInSources(const std::vector<std::filesystem::path> &folders,
                                         const std::vector<LanguageEntry> &english);

// A pack to start a translation from: the English pack's comments and keys, each key with its
// English text in a comment above it and nothing after its ";".
std::string PackTemplate(std::string_view englishContent);

} // namespace quintaro::packcheck
