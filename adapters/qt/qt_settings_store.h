#pragma once
#include "ports/settings_store.h"

#include <set>

namespace quintaro {

// The per-user settings store: one INI file per application name,
// $XDG_CONFIG_HOME/quintaro/<application>.ini, one group per section. A write that cannot
// take the file's lock within a few seconds fails; the temporary copies left by a program
// killed while it wrote are removed when the store is made. A file larger than any the game
// writes is taken as damaged: it is not read, and the next write moves it aside. A file or
// folder that is read-only is read and never written (said once on standard error). Without a
// folder (no usable home) nothing is read or written.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    // folder "": no store at all.
    explicit QtSettingsStore(std::string folder);

    std::string Read(const std::string &app, const std::string &section, const std::string &key,
                     const std::string &fallback) override;
    bool Write(const std::string &app, const std::string &section, const std::string &key,
               const std::string &value) override;
    bool WriteAll(const std::string &app, const std::string &section,
                  const Values &values) override;
    std::string FileOf(const std::string &app) const;

  private:
    // Whether file is larger than any the game writes; told once.
    bool TooLarge(const std::string &file);
    // Whether file or the store's folder is read-only; told once.
    bool Unwritable(const std::string &file);

    std::string folder_;
    std::set<std::string> toldTooLarge_;
    std::set<std::string> toldUnwritable_;
};

} // namespace quintaro
