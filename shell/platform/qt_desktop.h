#pragma once
// The desktop around the table: the tray icon, the pop-up menu, the user's browser and mail
// program, the automatic start entry, and the end of the program.
#include "ports/desktop.h"
#include "xdg_autostart.h"

#include <QSystemTrayIcon>
#include <memory>

namespace quintaro::shell {

class TableShell;

class QtDesktop : public Desktop {
  public:
    QtDesktop(TableShell &shell, std::string entryName);
    ~QtDesktop() override;
    bool AddTrayIcon(const std::string &toolTip) override;
    void RemoveTrayIcon() override;
    bool TrayAvailable() override;
    void PopupMenu() override;
    bool OpenUrl(const std::string &url) override;
    bool WriteAutostart(const std::string &program, const std::string &arguments) override;
    bool RemoveAutostart() override;
    void Quit() override;

  private:
    TableShell &shell_;
    XdgAutostart autostart_;
    std::unique_ptr<QSystemTrayIcon> tray_;
};

// The program's icon at the sizes a desktop asks for.
QIcon ProgramIcon();

} // namespace quintaro::shell
