#pragma once
#include <string>
#include <utility>
#include <vector>

namespace quintaro {

// The per-user settings store: string values by application name, section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string Read(const std::string &app, const std::string &section,
                             const std::string &key, const std::string &fallback) = 0;
    // False when the value could not be stored.
    virtual bool Write(const std::string &app, const std::string &section, const std::string &key,
                       const std::string &value) = 0;
    // Several values at once: a store that can, writes them all or none, so that an
    // interrupted write leaves the previous values intact.
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual bool WriteAll(const std::string &app, const std::string &section,
                          const Values &values) {
        bool written = true;
        for (const auto &[key, value] : values)
            written = Write(app, section, key, value) && written;
        return written;
    }
};

} // namespace quintaro
