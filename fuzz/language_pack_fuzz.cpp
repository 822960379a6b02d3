// A language pack of any bytes: the parser keeps only trimmed "key;text" lines, the table
// finds the first text of each key, and the praise texts come out in order without gaps.
#include "fuzz_scratch.h"
#include "language/language_pack.h"

#include <cstdint>
#include <map>

using namespace quintaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view content(reinterpret_cast<const char *>(data), size);
    std::vector<LanguageEntry> entries = ParseLanguagePack(content);
    std::map<std::string, std::string> first;
    for (const LanguageEntry &entry : entries) {
        if (entry.key != ToUpper(entry.key) || entry.key.find('\n') != std::string::npos ||
            entry.text.find('\n') != std::string::npos)
            fuzz::Broken("entry " + entry.key + " spans lines or is not upper case");
        first.try_emplace(entry.key, entry.text);
    }
    LanguageTable table;
    if (table.Replace(entries) == entries.empty())
        fuzz::Broken("a pack replaced the table exactly when it had no line");
    for (const auto &[key, text] : first)
        if (table.GetText(key) != text)
            fuzz::Broken("GetText(" + key + ") is not the key's first text");
    const std::vector<std::string> praise = table.PraiseTexts();
    for (std::size_t n = 0; n < praise.size(); ++n) {
        const std::string key = "MSG" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        if (praise[n].empty() || praise[n] != table.GetText(key))
            fuzz::Broken("praise text " + std::to_string(n) + " is not " + key);
    }
    return 0;
}
