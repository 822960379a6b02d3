#pragma once
#include <string>

namespace quintaro {

// The per-user settings store: string values by application name, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Read(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& fallback) = 0;
    // False when the value could not be stored.
    virtual bool Write(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

} // namespace quintaro
