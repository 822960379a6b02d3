#include "language/language_pack.h"

#include <cctype>

namespace quintaro {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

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
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::vector<LanguageEntry> ParseLanguagePack(std::string_view content) {
    std::vector<LanguageEntry> entries;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = Trim(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (line.empty() || line.front() == '\'')
            continue;
        const std::size_t semicolon = line.find(';');
        if (semicolon == std::string_view::npos)
            continue;
        entries.push_back(
            {ToUpper(Trim(line.substr(0, semicolon))), std::string(line.substr(semicolon + 1))});
    }
    return entries;
}

std::string LanguageTable::GetText(std::string_view key) const {
    const auto found = texts_.find(ToUpper(key));
    return found == texts_.end() ? std::string{} : found->second;
}

bool LanguageTable::Replace(std::vector<LanguageEntry> entries) {
    if (entries.empty())
        return false;
    texts_.clear();
    for (auto &entry : entries)
        texts_.try_emplace(std::move(entry.key), std::move(entry.text));
    return true;
}

std::vector<std::string> LanguageTable::PraiseTexts() const {
    std::vector<std::string> praise;
    for (int n = 0;; ++n) {
        const std::string key = std::string("MSG") + (n < 10 ? "0" : "") + std::to_string(n);
        const auto found = texts_.find(key);
        if (found == texts_.end() || found->second.empty())
            return praise;
        praise.push_back(found->second);
    }
}

} // namespace quintaro
