#pragma once
// The automatic start entry of a freedesktop session: $XDG_CONFIG_HOME/autostart/<name>.desktop.
#include <optional>
#include <string>

namespace quintaro {

class XdgAutostart {
  public:
    // iconName: the icon the session shows for the entry; none when empty.
    explicit XdgAutostart(std::string entryName, std::string iconName = {})
        : entryName_(std::move(entryName)), iconName_(std::move(iconName)) {}
    // "" when there is no folder for it (no usable home): nothing is written then.
    std::string EntryPath() const;
    // Written atomically (a temporary file renamed over the entry); false, with nothing
    // written, when the program's path cannot be written in an entry.
    bool Write(const std::string &program, const std::string &arguments, const std::string &name);
    bool Remove();
    bool Exists() const;

  private:
    std::string entryName_;
    std::string iconName_;
};

// program quoted for an Exec line as the Desktop Entry rules ask; nothing when an entry cannot
// hold it (bytes that are not UTF-8, or a control character other than tab, newline and
// carriage return, which the rules give no escape).
std::optional<std::string> QuoteExecArgument(const std::string &program);

} // namespace quintaro
