/*
 * Answers the game's settings and file calls from two ordered maps that a test can also fill and
 * read directly. Settings sit under a joined "app/section/key" string, so Find sees what Write
 * stored only under the game's own prefix. Files sit under full paths, and a folder is no more
 * than a shared start of such paths.
 */
#include "memory_ports.h"

#include <set>

namespace quintaro::test {
namespace {
const std::string kGameKeyPrefix = "quintaro/Impostazioni/";
} // namespace

std::string MemorySettings::Read(const std::string &app, const std::string &section,
                                 const std::string &key, const std::string &fallback) {
    const auto it = values.find(app + "/" + section + "/" + key);
    return it == values.end() ? fallback : it->second;
}

bool MemorySettings::Write(const std::string &app, const std::string &section,
                           const std::string &key, const std::string &value) {
    values[app + "/" + section + "/" + key] = value;
    return true;
}

const std::string *MemorySettings::Find(const std::string &key) const {
    const auto it = values.find(kGameKeyPrefix + key);
    return it == values.end() ? nullptr : &it->second;
}

void MemorySettings::Set(const std::string &key, const std::string &value) {
    values[kGameKeyPrefix + key] = value;
}

std::vector<std::string> MemoryFiles::List(const std::string &folder) {
    const std::string prefix = folder + "/";
    std::set<std::string> names;
    // Only the part up to the next slash is taken, so "/g/a/x" listed for "/g" gives "a", and the
    // set merges repeats. With no further slash, substr stops at the end of the path.
    for (const auto &[path, content] : files)
        if (path.starts_with(prefix))
            names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
    return {names.begin(), names.end()};
}

// A file longer than the limit is refused whole, while ReadStart cuts it.
std::optional<std::string> MemoryFiles::ReadAll(const std::string &path, std::size_t most) {
    const auto it = files.find(path);
    if (it == files.end() || it->second.size() > most)
        return std::nullopt;
    return it->second;
}

std::optional<std::string> MemoryFiles::ReadStart(const std::string &path, std::size_t bytes) {
    const auto it = files.find(path);
    if (it == files.end())
        return std::nullopt;
    return it->second.substr(0, bytes);
}

} // namespace quintaro::test
