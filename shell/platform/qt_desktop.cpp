#include "platform/qt_desktop.h"

#include "artwork/artwork.h"
#include "file_size_limit.h"
#include "platform/guide_window.h"
#include "ports/file_system.h"
#include "ui/table_handlers.h"
#include "window/first_frame.h"
#include "window/table_shell.h"

#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace quintaro::shell {

QIcon ProgramIcon() {
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(artwork::renderProgramIcon(side, 1.0)));
    return icon;
}

bool XdgOpen(QObject *owner, const QUrl &address, std::function<void(bool)> opened) {
    const QString program = QStandardPaths::findExecutable("xdg-open");
    // Here opened is not called at all; the caller must act on the false.
    if (program.isEmpty())
        return false;
    auto *process = new QProcess(owner);
    // The browser that xdg-open may wait for keeps the game's output out of its own.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Tied to owner: once it goes, nothing is told of the end of its opener.
    QObject::connect(process, &QProcess::finished, owner,
                     [process, opened](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         opened(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, owner,
                     [process, opened](QProcess::ProcessError error) {
                         // Only a failed start comes without a finished signal. A crash raises
                         // both, so it is left to the handler above, and opened is called once.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         opened(false);
                     });
    process->start(program, {QString::fromUtf8(address.toEncoded())});
    return true;
}

QtDesktop::QtDesktop(TableShell &shell, std::string entryName, std::string iconName,
                     UrlOpener opener)
    : shell_(shell), autostart_(std::move(entryName), std::move(iconName)),
      opener_(std::move(opener)) {
    if (!opener_)
        opener_ = [this](const QUrl &address, std::function<void(bool)> opened) {
            return XdgOpen(&lifetime_, address, std::move(opened));
        };
}

QtDesktop::~QtDesktop() = default;

bool QtDesktop::AddTrayIcon(const std::string &toolTip) {
    // Refused while an icon waits or exists. If no tray was found, both are empty again and a new
    // request is taken.
    if (tray_ || trayToolTip_)
        return false;
    // Asking the desktop for its tray can take a trip over the session bus, even starting
    // one: the icon comes once the table is on the screen, unless the game asks about the
    // tray before then (a start into the tray).
    trayToolTip_ = toolTip;
    AfterFirstFrame([this] { ShowTrayIcon(); }, -1, &lifetime_);
    return true;
}

void QtDesktop::ShowTrayIcon() {
    if (!trayToolTip_)
        return;
    const std::string toolTip = *std::exchange(trayToolTip_, std::nullopt);
    // Without a tray the icon would be the player's only way back to a hidden table.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_ = std::make_unique<QSystemTrayIcon>(ProgramIcon());
    tray_->setToolTip(QString::fromStdString(toolTip));
    // A menu of its own, which the desktop's panel draws itself (it is exported over D-Bus
    // where the panel takes status notifier items); Qt pops it up on a plain X tray. The
    // icon's right click is that menu's alone.
    tray_->setContextMenu(shell_.TrayMenu());
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         switch (reason) {
                         case QSystemTrayIcon::Trigger:
                             shell_.Tray(TrayEvent::LeftPress);
                             break;
                         case QSystemTrayIcon::DoubleClick:
                             shell_.Tray(TrayEvent::LeftDoubleClick);
                             break;
                         default:
                             break;
                         }
                     });
    tray_->show();
}

void QtDesktop::RemoveTrayIcon() {
    // This also calls off an icon that still waits for the first frame.
    trayToolTip_.reset();
    if (tray_)
        tray_->hide();
    tray_.reset();
}

bool QtDesktop::TrayAvailable() {
    // A waiting icon is made now, so that the answer covers it. Without an earlier AddTrayIcon the
    // answer is false even where the desktop has a tray.
    ShowTrayIcon();
    return tray_ && QSystemTrayIcon::isSystemTrayAvailable();
}

void QtDesktop::PopupMenu() {
    shell_.PopupMenu();
}

bool QtDesktop::OpenUrl(const std::string &url) {
    const QUrl address(QString::fromStdString(url));
    const bool ownPage = address.isLocalFile() && QFileInfo(address.toLocalFile()).isFile();
    if (ownPage && LargerThan(address.toLocalFile().toStdString(), kLargestTextFile)) {
        ReportTooLarge(address.toLocalFile().toStdString(), kLargestTextFile);
        return false;
    }
    const auto showOwnPage = [this, address] {
        guideWindow_ = ShowGuideWindow(address.toLocalFile(), shell_.TableScale());
    };
    const bool started = opener_(address, [this, ownPage, showOwnPage](bool opened) {
        if (opened)
            return;
        if (ownPage)
            showOwnPage();
        else if (noBrowser)
            noBrowser();
    });
    if (!started && ownPage)
        showOwnPage();
    return started || ownPage;
}

bool QtDesktop::WriteAutostart(const std::string &program, const std::string &arguments) {
    return autostart_.Write(program, arguments, "Quintaro");
}

bool QtDesktop::RemoveAutostart() {
    return autostart_.Remove();
}

bool QtDesktop::AutostartExists() {
    return autostart_.Exists();
}

void QtDesktop::Quit() {
    RemoveTrayIcon();
    shell_.Quit();
}

} // namespace quintaro::shell
