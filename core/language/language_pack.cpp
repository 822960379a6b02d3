/*
 * Turns the text of a language pack into entries and keeps them in a hash table for look-up by
 * key. ParseLanguagePack delivers the entries in file order, and Replace relies on that order to
 * let the first text of a repeated key win. The table's hash and comparison fold the case of keys
 * themselves, so callers may write a key either way.
 */
#include "language/language_pack.h"

#include <algorithm>
#include <cctype>

namespace quintaro {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result is a view into the same characters and lives no longer than they do.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string ToUpper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, which a plain char may hold beyond ASCII, hence
    // the cast.
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::vector<LanguageEntry> ParseLanguagePack(std::string_view content) {
    std::vector<LanguageEntry> entries;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = Trim(content.substr(0, end));
        // A last line without a line break still counts; the empty view then ends the loop.
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (line.empty() || line.front() == '\'')
            continue;
        const std::size_t semicolon = line.find(';');
        if (semicolon == std::string_view::npos)
            continue;
        // The line " jacks ; High ; pair " becomes the key "JACKS" and the text " High ; pair".
        entries.push_back(
            {ToUpper(Trim(line.substr(0, semicolon))), std::string(line.substr(semicolon + 1))});
    }
    return entries;
}

namespace {

// Keys are ASCII: folding only a..z keeps the look-up free of the locale.
char FoldedKeyChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// Must fold exactly as KeyEqual does: keys that compare equal need equal hashes, or look-ups would
// miss them.
std::size_t LanguageTable::KeyHash::operator()(std::string_view key) const {
    std::size_t hash = 14695981039346656037ULL; // FNV-1a over the folded key
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(FoldedKeyChar(c))) * 1099511628211ULL;
    return hash;
}

bool LanguageTable::KeyEqual::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldedKeyChar(x) == FoldedKeyChar(y);
           });
}

std::string LanguageTable::GetText(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string{} : found->second;
}

bool LanguageTable::Replace(std::vector<LanguageEntry> entries) {
    if (entries.empty())
        return false;
    texts_.clear();
    ++generation_;
    // try_emplace does nothing for a key already present, so later duplicates are dropped.
    for (auto &entry : entries)
        texts_.try_emplace(std::move(entry.key), std::move(entry.text));
    return true;
}

std::vector<std::string> LanguageTable::PraiseTexts() const {
    std::vector<std::string> praise;
    for (int n = 0;; ++n) {
        // Numbers below 10 get a leading zero: MSG07, then MSG10. An empty text ends the list just
        // as a missing key does.
        const std::string key = std::string("MSG") + (n < 10 ? "0" : "") + std::to_string(n);
        const auto found = texts_.find(key);
        if (found == texts_.end() || found->second.empty())
            return praise;
        praise.push_back(found->second);
    }
}

} // namespace quintaro
