#pragma once
// The desktop around the table: the tray icon, the pop-up menu, the user's browser and mail
// program, the automatic start entry, and the end of the program.
#include "ports/desktop.h"
#include "xdg_autostart.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace quintaro::shell {

class TableShell;

class QtDesktop : public Desktop {
  public:
    // Hands an address to the user's programs: false when none can be started; else opened
    // is called with whether the address was opened, possibly later, from the event loop.
    using UrlOpener = std::function<bool(const QUrl &, std::function<void(bool)> opened)>;

    // entryName names the automatic start entry, iconName the icon it shows.
    QtDesktop(TableShell &shell, std::string entryName, std::string iconName = {},
              UrlOpener opener = {});
    ~QtDesktop() override;
    // The icon is shown once the first window is on the screen, or at once when the game
    // asks whether the desktop has a tray before then; true when it was asked for.
    bool AddTrayIcon(const std::string &toolTip) override;
    void RemoveTrayIcon() override;
    bool TrayAvailable() override;
    void PopupMenu() override;
    // Hands the address to the desktop's opener. A page of the game's own that it cannot open
    // is shown in a window of the game's own instead, unless it is larger than any page the
    // game comes with; false when nothing will show the address. When the opener fails after
    // it started, a web address is told through noBrowser.
    bool OpenUrl(const std::string &url) override;
    bool WriteAutostart(const std::string &program, const std::string &arguments) override;
    bool RemoveAutostart() override;
    bool AutostartExists() override;
    void Quit() override;
    // The window of the last page shown without a browser, if any.
    QTextBrowser *GuideWindow() const { return guideWindow_.get(); }
    void ShowHistory() override {
        if (showHistory)
            showHistory();
    }
    // Opens the History window; set by the program when it has a hand history.
    std::function<void()> showHistory;
    // Tells the player that an address on the web could not be opened after all.
    std::function<void()> noBrowser;

  private:
    void ShowTrayIcon();

    TableShell &shell_;
    XdgAutostart autostart_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    // The icon's tooltip while the icon waits to be shown.
    std::optional<std::string> trayToolTip_;
    // Ends the wait for the first frame together with this desktop.
    QObject lifetime_;
    UrlOpener opener_;
    std::unique_ptr<QTextBrowser> guideWindow_;
};

// The program's icon at the sizes a desktop asks for.
QIcon ProgramIcon();

// The desktop's opener: xdg-open, which has opened the address only when it exits with 0 (it
// is installed on desktops that have no program for some kinds of address, and exits with 3
// then). It runs beside the game, which goes on meanwhile; owner ends its wait. False when
// there is no xdg-open.
bool XdgOpen(QObject *owner, const QUrl &address, std::function<void(bool)> opened);

} // namespace quintaro::shell
