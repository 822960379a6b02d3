// The table on a Wayland desktop, a headless compositor of the test's own: the table comes on
// the screen with the About window as its own dialog, which the compositor places over it, and
// a hand is played with the keyboard. The compositor has no keyboard to type on: the keys
// enter where Qt's Wayland platform hands a seat's keys to the game, as the window system's
// key events of the window with the keyboard's focus.
#include "card_uniforms.h"
#include "shell_fixture.h"
#include "ui/events.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace quintaro::shell {
namespace {

class OnWayland : public ShellTest {
  protected:
    void Key(QWidget *window, int key) {
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key));
        WaitForTable();
    }
};

TEST_F(OnWayland, TheAboutWindowBelongsToTheTableAndAHandIsPlayedByKeyboard) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    ASSERT_TRUE(QTest::qWaitFor([&] { return about->isVisible() && about->windowHandle(); }));
    // A Wayland client cannot place its windows: the About window is the table's dialog, and
    // the compositor puts it over the table.
    EXPECT_EQ(about->windowHandle()->transientParent(), shell.Table()->windowHandle());
    EXPECT_EQ(about->windowHandle()->type(), Qt::Dialog);
    Key(about, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.Window("Info"); }));

    FormView *table = shell.Table();
    Key(table, Qt::Key_Return); // with no game on the table Enter starts one
    ASSERT_NE(game->state.Phase, TablePhase::Attract);
    if (game->state.Bet == 0)
        Key(table, Qt::Key_F2);
    ASSERT_GT(game->state.Bet, 0);
    // Four kings: a win whatever the bet.
    game->random.Queue(test::UniformsFor({113, 213, 313, 413, 110}, 10));
    const double credit = game->state.Credit;
    Key(table, Qt::Key_Space);
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    for (int i = 1; i <= 4; ++i)
        if (Model("ImgButHold(" + std::to_string(i) + ")").tag != "H")
            Key(table, Qt::Key_0 + i);
    Key(table, Qt::Key_Return);
    ASSERT_TRUE(CanReceiveInput(*game, game->main, game->main.collect)) << "four kings win";
    Key(table, Qt::Key_C);
    EXPECT_GT(game->state.Credit, credit) << "C collects the win";
}

} // namespace
} // namespace quintaro::shell
