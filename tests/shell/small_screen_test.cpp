// The game on a small screen at a large desktop scale: a 1280 x 800 screen at 200 % leaves 640 x
// 400 logical pixels, less than the table's design. Every window opens wholly on the screen
// and the table keeps its proportions inside it, whatever size an earlier run stored.
#include "shell_fixture.h"
#include "storage/settings.h"
#include "window/screen_fit.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace quintaro::shell {
namespace {

class SmallScreen : public ShellTest {
  protected:
    void SetUp() override {
        // What a run on a large screen, or at another scale, left behind.
        settings.Write("quintaro", kSettingsSection, "TableSize", "1600,1200");
        ShellTest::SetUp();
    }

    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static void ExpectOnScreen(const QWidget &window, const char *what) {
        const QRect framed = QRect(window.pos(), window.size().grownBy(FrameAllowance(window)));
        EXPECT_TRUE(Available().contains(framed))
            << what << " at " << framed.x() << "," << framed.y() << " " << framed.width() << "x"
            << framed.height() << " on " << Available().width() << "x" << Available().height();
    }
};

TEST_F(SmallScreen, TheTableAndItsWindowsOpenWhollyOnTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
    ASSERT_LT(Available().height(), 480) << "the screen is not smaller than the table's design";
    FormView *table = shell.Table();
    ExpectOnScreen(*table, "the table");
    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    ExpectOnScreen(*about, "the About window");

    // The table keeps its proportions: the felt is scaled alike both ways and lies inside.
    const DrawnControl *deal = TableControl("ImgButGioca");
    ASSERT_TRUE(deal);
    EXPECT_TRUE(table->rect().contains(deal->RectInWindow())) << "the Deal button is cut off";
    EXPECT_LT(table->Scale(), 1);
    const QSize design = table->PlaceOf(0, 0, 9600, 7200, false).size();
    EXPECT_NEAR(double(design.width()) / design.height(), 4.0 / 3.0, 0.01);
    EXPECT_LE(design.height(), table->height());

    const QString path = QStringLiteral(SCREENSHOT_DIR "/table-200-small-screen.png");
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    ASSERT_TRUE(table->grab().save(path));
    std::printf("screenshot: %s\n", qPrintable(path));
}

} // namespace
} // namespace quintaro::shell
