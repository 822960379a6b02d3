#pragma once
// Settings store and files kept in memory, so a test decides exactly what the game finds.
#include "ports/file_system.h"
#include "ports/settings_store.h"

#include <map>
#include <string>

namespace quintaro::test {

class MemorySettings : public SettingsStore {
  public:
    std::string Read(const std::string &app, const std::string &section, const std::string &key,
                     const std::string &fallback) override;
    bool Write(const std::string &app, const std::string &section, const std::string &key,
               const std::string &value) override;
    // The value of key in section "Impostazioni" of the game, or nothing.
    const std::string *Find(const std::string &key) const;
    void Set(const std::string &key, const std::string &value);

    std::map<std::string, std::string> values; // "app/section/key"
};

// Paths are absolute with "/" separators; a folder exists when some file lies below it.
class MemoryFiles : public FileSystem {
  public:
    bool IsFile(const std::string &path) override { return files.contains(path); }
    std::vector<std::string> List(const std::string &folder) override;
    std::optional<std::string> ReadAll(const std::string &path, std::size_t most) override;
    std::optional<std::string> ReadStart(const std::string &path, std::size_t bytes) override;
    bool Remove(const std::string &path) override { return files.erase(path) > 0; }

    std::map<std::string, std::string> files;
};

} // namespace quintaro::test
