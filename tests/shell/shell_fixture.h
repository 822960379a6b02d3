#pragma once
// The game's table built with the program's own Qt ports, settings in a folder of the test.
#include "local_file_system.h"
#include "platform/qt_clock.h"
#include "platform/qt_desktop.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_screen.h"
#include "platform/pulse_sound_output.h"
#include "program/game.h"
#include "qt_settings_store.h"
#include "window/drawn_control.h"
#include "window/form_view.h"
#include "window/table_shell.h"
#include "window/timed_sound.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace quintaro::shell {

// What a window paints in a part of it, its controls included, the key badges left out.
QImage Drawn(FormView &view, const QRect &place);
// Letters picture as the window letters the control showing it: the words of its caption.
void LetterAsShown(QImage &picture, const DrawnControl &control, int number);

class ShellTest : public ::testing::Test {
  protected:
    ShellTest();
    // Starts the game and waits until its table is on the screen.
    void SetUp() override;
    // Starts the game as the program does, without waiting for the screen.
    void StartGame();

    // How a table control is drawn, by its name, "ImgButCarta(2)".
    const DrawnControl *TableControl(const std::string &key);
    const DrawnControl *WindowControl(const std::string &window, const std::string &key);
    const Control &Model(const std::string &key);
    // A left click in the middle of the control, delivered through its window; then waits,
    // as a player would, until the table shows what the click did.
    void Click(const DrawnControl *control);
    // Waits until the table has played what the game did and is ready for the next press.
    void WaitForTable();
    // Start-up's About window closed with its OK button, then a new game.
    void StartNewGame();
    // Whether the window shows picture number where the control lies and the picture is
    // opaque.
    static bool ShowsPicture(const DrawnControl *control, int number);

    // The game's command line at start-up.
    std::string commandLine;
    QTemporaryDir configFolder;
    TableShell shell;
    QtClock clock{shell};
    PulseSoundOutput sound{QUINTARO_GAME_DIR};
    TimedSound timedSound{shell, sound};
    QtSettingsStore settings;
    QtMessageBoxes boxes{shell};
    LocalFileSystem files;
    QtDesktop desktop{shell, "quintaro-test"};
    QtScreen screen{shell};
    std::unique_ptr<Game> game;
};

} // namespace quintaro::shell
