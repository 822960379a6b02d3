#pragma once
// The automatic start entry of a freedesktop session: $XDG_CONFIG_HOME/autostart/<name>.desktop.
#include <string>

namespace quintaro {

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
std::string ConfigHome();

class XdgAutostart {
  public:
    explicit XdgAutostart(std::string entryName) : entryName_(std::move(entryName)) {}
    std::string EntryPath() const;
    // Written atomically (a temporary file renamed over the entry).
    bool Write(const std::string &program, const std::string &arguments, const std::string &name);
    bool Remove();

  private:
    std::string entryName_;
};

// program quoted for an Exec line as the Desktop Entry rules ask.
std::string QuoteExecArgument(const std::string &program);

} // namespace quintaro
