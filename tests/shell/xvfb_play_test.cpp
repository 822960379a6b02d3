// The program itself on an X server: started as a player starts it, played with synthetic
// mouse clicks (xdotool), looked at through screenshots of the X screen. The last screenshot
// of the table is kept in the build folder for people to look at.
#include "presentation/main_form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace quintaro {
namespace {

constexpr int kSettleLimitMs = 20000;

QString Run(const QStringList &arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(kSettleLimitMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The place of a window on the screen, found by its title.
QRect WindowPlace(const QString &titlePattern) {
    const QString id =
        Run({"search", "--sync", "--onlyvisible", "--name", titlePattern}).section('\n', 0, 0);
    QRect place;
    for (const QString &line : Run({"getwindowgeometry", "--shell", id}).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            place.moveLeft(value.toInt());
        else if (line.startsWith("Y="))
            place.moveTop(value.toInt());
        else if (line.startsWith("WIDTH="))
            place.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT="))
            place.setHeight(value.toInt());
    }
    return place;
}

QRect PixelsOf(const Control &c) {
    return QRect(qRound(c.left / 15.0), qRound(c.top / 15.0), qRound(c.width / 15.0),
                 qRound(c.height / 15.0));
}

void ClickAt(QPoint screenPoint) {
    Run({"mousemove", "--sync", QString::number(screenPoint.x()), QString::number(screenPoint.y()),
         "click", "1"});
}

QImage Screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Share of the area's pixels for which the test holds.
double Share(const QImage &image, const QRect &area, const std::function<bool(QColor)> &test) {
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            hits += test(QColor(image.pixel(x, y)));
    return static_cast<double>(hits) / (area.width() * area.height());
}

bool Whitish(QColor c) {
    return c.red() > 215 && c.green() > 215 && c.blue() > 215;
}
bool Bluish(QColor c) {
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 20;
}

// Polls the screen until the test holds or the limit passes; the last screen is kept.
bool WaitForScreen(const std::function<bool(const QImage &)> &test, QImage &last) {
    QElapsedTimer waited;
    waited.start();
    do {
        last = Screen();
        if (test(last))
            return true;
        QThread::msleep(100);
    } while (waited.elapsed() < kSettleLimitMs);
    return false;
}

class TableOnX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            FAIL() << "xdotool is not installed (Debian package xdotool)";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("QT_QPA_PLATFORM", "xcb");
        game.setProcessEnvironment(env);
        game.start(QUINTARO_PATH, {});
        ASSERT_TRUE(game.waitForStarted());
    }
    void TearDown() override {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
    }

    QPoint OnTable(const Control &c) const { return table.topLeft() + PixelsOf(c).center(); }
    QRect TableArea(const Control &c) const { return PixelsOf(c).translated(table.topLeft()); }

    QTemporaryDir home;
    QProcess game;
    QRect table;
    MainForm model; // the places of the table's controls
};

TEST_F(TableOnX, PlaysAHandWithTheMouseAndLeavesAScreenshot) {
    const QRect about = WindowPlace("^About Quintaro$");
    ASSERT_TRUE(about.isValid()) << "the About window did not open";
    table = WindowPlace("^Quintaro [0-9]");
    ASSERT_EQ(table.size(), QSize(640, 480));

    // The About window's OK button: 45, 3945; 1035 x 255 twips.
    ClickAt(about.topLeft() +
            QPoint(qRound((45 + 1035 / 2.0) / 15), qRound((3945 + 255 / 2.0) / 15)));
    ClickAt(OnTable(model[model.ImgButNew]));

    QImage screen;
    const auto cardsAre = [&](const std::function<bool(QColor)> &colour) {
        return [&, colour](const QImage &image) {
            for (int i = 1; i <= 5; ++i)
                if (Share(image, TableArea(model[model.ImgButCarta[static_cast<std::size_t>(i)]]),
                          colour) < 0.4)
                    return false;
            return true;
        };
    };
    ASSERT_TRUE(WaitForScreen(cardsAre(Bluish), screen)) << "five backs before the deal";
    // The play button appears lit once the new game is on the table.
    const QRect play = TableArea(model[model.ImgButGioca]);
    ASSERT_TRUE(WaitForScreen(
        [&](const QImage &image) {
            return Share(image, play, [](QColor c) { return c.red() > c.green() + 60; }) > 0.2;
        },
        screen));

    ClickAt(OnTable(model[model.ImgButGioca]));
    EXPECT_TRUE(WaitForScreen(cardsAre(Whitish), screen)) << "five faces after the deal";

    // Holding the first card lights its bar green.
    const Control &firstBar = model[model.ImgButHold[1]];
    const bool litBefore = Share(Screen(), TableArea(firstBar),
                                 [](QColor c) { return c.green() > 160 && c.red() < 120; }) > 0.15;
    ClickAt(OnTable(model[model.ImgButCarta[1]]));
    EXPECT_TRUE(WaitForScreen(
        [&](const QImage &image) {
            const bool lit = Share(image, TableArea(firstBar), [](QColor c) {
                                 return c.green() > 160 && c.red() < 120;
                             }) > 0.15;
            return lit != litBefore;
        },
        screen))
        << "the hold bar did not change";

    ClickAt(OnTable(model[model.ImgButGioca]));
    EXPECT_TRUE(WaitForScreen(cardsAre(Whitish), screen)) << "five faces after the draw";
    QThread::msleep(1500); // the win blink or the restake settles on the table

    QDir().mkpath(SCREENSHOT_DIR);
    const QString path = QString(SCREENSHOT_DIR) + "/table.png";
    ASSERT_TRUE(Screen().copy(table).save(path));
    std::printf("screenshot of the table: %s\n", qPrintable(path));

    ClickAt(OnTable(model[model.ImgButEnd]));
    EXPECT_TRUE(game.waitForFinished(kSettleLimitMs));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

} // namespace
} // namespace quintaro
