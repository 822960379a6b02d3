#pragma once
// Language packs: "key;text" lines. Keys are compared without regard to case.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quintaro {

struct LanguageEntry {
    std::string key; // upper case
    std::string text;
};

// The accepted lines of a pack, in file order: lines are trimmed of blanks; empty lines,
// lines starting with "'" and lines without ";" are skipped. The text keeps blanks after the
// first ";" and any further ";".
std::vector<LanguageEntry> ParseLanguagePack(std::string_view content);

class LanguageTable {
  public:
    // The first entry's text for key, or "" when there is none.
    std::string GetText(std::string_view key) const;
    // Replaces the table; a pack with no accepted line leaves the previous one in force.
    bool Replace(std::vector<LanguageEntry> entries);
    // The praise texts msg00, msg01, ... up to the first gap.
    std::vector<std::string> PraiseTexts() const;
    bool Empty() const { return texts_.empty(); }
    // Counts the replacements: what was lettered from the texts holds while it stays the same.
    uint64_t Generation() const { return generation_; }

  private:
    // Keys looked up as written, without regard to case and without a copy.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // The first text of each key: a text is looked up at every event, so not by reading the
    // pack through.
    std::unordered_map<std::string, std::string, KeyHash, KeyEqual> texts_;
    uint64_t generation_ = 0;
};

std::string ToUpper(std::string_view text);

} // namespace quintaro
