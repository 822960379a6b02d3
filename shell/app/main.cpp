// quintaro: the game's table on the desktop.
#include "command_line.h"
#include "history/history_module.h"
#include "language/language.h"
#include "local_file_system.h"
#include "online/upgrade.h"
#include "online/web_launcher.h"
#include "online_module.h"
#include "platform/qt_clock.h"
#include "platform/qt_desktop.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_screen.h"
#include "platform/sound_module.h"
#include "presentation/sounds.h"
#include "program/game.h"
#include "program_description.h"
#include "program_module.h"
#include "program_settings.h"
#include "qt_settings_store.h"
#include "session_end_watch.h"
#include "single_table.h"
#include "sqlite_hand_history.h"
#include "ui/session_end.h"
#include "ui/startup.h"
#include "user_folders.h"
#include "version.h"
#include "window/first_frame.h"
#include "window/model_font.h"
#include "window/paint_report.h"
#include "window/picture_cache.h"
#include "window/table_shell.h"
#include "window/timed_sound.h"

#include <QApplication>
#include <chrono>
#include <iostream>
#include <memory>

using namespace quintaro;
using namespace quintaro::shell;

namespace {
// The windows' icon and the sounds come once the table is drawn on the screen, or after this long
// without a table (the game started in the tray).
constexpr int kSoundsLatestMs = 1000;
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setApplicationName("quintaro");
    QCoreApplication::setApplicationVersion(kVersionText);
    const CommandLine line = ReadCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(kDesktopEntryId);
    // The table hides into the tray and the game ends only through its own ways out.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    ReportFirstFrameIfAsked();
    ReportPaintsIfAsked();
    if (const std::string notice = MissingFoldersNotice(); !notice.empty())
        std::cerr << "quintaro: " << notice << '\n';
    // The artwork drawn for this screen is read back at the next start instead of drawn.
    if (const std::string cache = CacheHome(); !cache.empty())
        PictureCache::Shared().KeepOnDisk(QString::fromStdString(cache + "/quintaro"));

    ProgramInfo info = DescribeProgram(line.gameArguments);
    // One table per player: a later start shows the running table, or with "S" (a start with
    // the desktop) just ends.
    SingleTable single(QString::fromStdString(ConfigHome() + "/quintaro"));
    if (!single.First() && !IsUpgradeProgram(info)) {
        if (StartedInTray(info))
            return 0;
        if (!single.ShowRunningTable()) {
            std::cerr << "quintaro: the table already running for these settings does not "
                         "answer\n";
            return 1;
        }
        if (!single.First())
            return 0;
    }
    // A first start shows the first frame made when the program was built, where it matches,
    // and draws its table from the pictures drawn then.
    PictureCache::Shared().FindFramesAlsoIn(
        QString::fromStdString(info.dataFolder + "/first-frames"));
    PictureCache::Shared().FindPicturesAlsoIn(
        QString::fromStdString(info.dataFolder + "/pictures"));

    TableShell shell;
    QtClock clock(shell);
    SoundModule sound(info.dataFolder);
    TimedSound timedSound(shell, sound);
    QtSettingsStore settings;
    QtMessageBoxes boxes(shell);
    LocalFileSystem files;
    QtDesktop desktop(shell, info.exeName, kDesktopEntryId);
    QtScreen screen(shell);
    OnlineServicesModule online;
    // Each finished hand is committed before the event that finished it returns.
    SqliteHandHistory history(HistoryFile());
    Ports ports{clock,   timedSound, settings, boxes,   files,
                desktop, screen,     &online,  &online, &history};
    const auto seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Game game(ports, info, seed);
    // Loaded the first time the player opens the window.
    std::unique_ptr<ProgramModule> historyModule;
    std::unique_ptr<QWidget> historyWindow;
    desktop.showHistory = [&] {
        if (!historyModule)
            historyModule = std::make_unique<ProgramModule>(kHistoryModule);
        auto *show = historyModule->Entry<decltype(quintaro_show_history)>("quintaro_show_history");
        if (!show) {
            std::cerr << "quintaro: cannot open the History window: " << historyModule->Failure()
                      << '\n';
            return;
        }
        const TextOf text = [&game](const char *key) { return GetText(game, key); };
        QWidget *shown = show(historyWindow.get(), history, text);
        if (shown != historyWindow.get())
            historyWindow.reset(shown);
    };

    desktop.noBrowser = [&game, &shell] {
        TellNoBrowser(game);
        shell.Sync();
    };

    single.Listen(
        [&shell](const QString &activationToken) { return shell.BringToFront(activationToken); });
    // The desktop's end of the session keeps the game and asks nothing.
    const SessionEndWatch sessionEnd([&game] { KeepGameAtSessionEnd(game); },
                                     [&game, &shell] {
                                         EndWithTheSession(game);
                                         shell.Sync();
                                     });

    shell.Attach(game);
    LoadMain(game);
    shell.Sync();
    // The icon of the windows (drawn at eight sizes) and the sounds wait for the table drawn
    // for real.
    AfterTableDrawn(
        [&sound] {
            QApplication::setWindowIcon(ProgramIcon());
            sound.Load();
        },
        kSoundsLatestMs);
    if (game.exited || shell.Quitting())
        return 0;
    return QApplication::exec();
}
