#pragma once
#include <string>

namespace quintaro {

// What the game asks of the desktop around its window.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // Tray icon; false when the desktop has none. A desktop may show the icon a moment later
    // (once the table is on the screen): TrayAvailable says whether it is there, showing it
    // at once if it still waits.
    virtual bool AddTrayIcon(const std::string &toolTip) = 0;
    virtual void RemoveTrayIcon() = 0;
    virtual bool TrayAvailable() = 0;
    // Pops up the table's menu at the mouse position.
    virtual void PopupMenu() = 0;
    // Opens an address in the user's browser or mail program; false when nothing started.
    virtual bool OpenUrl(const std::string &url) = 0;
    // Writes or removes the automatic start entry that starts program with arguments.
    virtual bool WriteAutostart(const std::string &program, const std::string &arguments) = 0;
    virtual bool RemoveAutostart() = 0;
    // Opens the hand history's window; a desktop without one has nothing to show.
    virtual void ShowHistory() {}
    virtual bool AutostartExists() = 0;
    // Ends the process at once.
    virtual void Quit() = 0;
};

} // namespace quintaro
