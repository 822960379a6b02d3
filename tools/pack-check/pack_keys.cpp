/*
 * Compares a language pack's keys with the English pack's and with the words quoted in the C++
 * sources, and turns the English pack into an empty one to translate. The set that
 * KeysNamedInSources collects is meant to be passed to CheckKeys, which sorts the differences into
 * its findings. Source words are turned to upper case before they are compared, so the entries'
 * keys must be upper case too. PackTemplate stands apart and works on the raw text, so it can keep
 * comments and blank lines.
 */
#include "pack_keys.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace quintaro::packcheck {
namespace {

// STAT12 gives STAT; a key with no digits at its end gives an empty string, which marks it as no
// member of a numbered family.
std::string LettersOf(const std::string &key) {
    std::size_t end = key.size();
    while (end > 0 && key[end - 1] >= '0' && key[end - 1] <= '9')
        --end;
    return end == key.size() ? std::string{} : key.substr(0, end);
}

// A quoted string counts only if it is letters and digits throughout and starts with a letter,
// wherever it stands, even in a comment. A file that cannot be opened gives an empty set.
std::set<std::string> QuotedWords(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    static const std::regex kQuoted("\"([A-Za-z][A-Za-z0-9]*)\"");
    std::set<std::string> words;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kQuoted);
         it != std::sregex_iterator(); ++it)
        words.insert(ToUpper((*it)[1].str()));
    return words;
}

} // namespace

KeyFindings CheckKeys(const std::vector<LanguageEntry> &pack,
                      const std::vector<LanguageEntry> &english,
                      const std::set<std::string> &keysInUse) {
    std::map<std::string, std::string> texts; // the first text of each key, as the game reads
    for (const auto &entry : pack)
        texts.emplace(entry.key, entry.text);
    std::set<std::string> known;
    KeyFindings findings;
    for (const auto &entry : english) {
        // A key repeated in the English pack is judged once, so it cannot be reported missing
        // twice.
        if (!known.insert(entry.key).second)
            continue;
        const auto found = texts.find(entry.key);
        if (found == texts.end() || found->second.find_first_not_of(' ') == std::string::npos)
            findings.missing.push_back(entry.key);
    }
    // Needs the complete known set from the loop above. An unknown key is not also listed as
    // unused, but a blank known one can be both missing and unused.
    for (const auto &[key, text] : texts) {
        if (!known.contains(key))
            findings.unknown.push_back(key);
        else if (!keysInUse.contains(key))
            findings.unused.push_back(key);
    }
    return findings;
}

std::set<std::string> KeysNamedInSources(const std::vector<std::filesystem::path> &folders,
                                         const std::vector<LanguageEntry> &english) {
    std::set<std::string> words;
    for (const auto &folder : folders) {
        // With an error code, a folder that cannot be opened ends its loop at once instead of
        // throwing, and adds no words.
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const auto extension = it->path().extension();
            if (it->is_regular_file() && (extension == ".cpp" || extension == ".h"))
                words.merge(QuotedWords(it->path()));
        }
    }
    std::set<std::string> used;
    for (const auto &entry : english) {
        const std::string letters = LettersOf(entry.key);
        // STAT3 counts as used when the sources quote either "stat3" or "stat".
        if (words.contains(entry.key) || (!letters.empty() && words.contains(letters)))
            used.insert(entry.key);
    }
    return used;
}

std::string PackTemplate(std::string_view englishContent) {
    std::string out = "' Quintaro language pack: <your language>\n"
                      "' key;text -- the text starts right after the first \";\"\n"
                      "' Each key has its English text in the comment above it.\n";
    std::istringstream lines{std::string(englishContent)};
    bool header = true; // the English pack's own first comments name its language
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        const std::string trimmed = start == std::string::npos ? "" : line.substr(start);
        if (header && trimmed.starts_with("'"))
            continue;
        // The first line that is no comment, even a blank one, ends the header; later comments are
        // kept.
        header = false;
        const auto semicolon = trimmed.find(';');
        if (trimmed.starts_with("'") || semicolon == std::string::npos)
            out += trimmed + "\n";
        else
            out += "' " + trimmed.substr(semicolon + 1) + "\n" + trimmed.substr(0, semicolon + 1) +
                   "\n";
    }
    return out;
}

} // namespace quintaro::packcheck
