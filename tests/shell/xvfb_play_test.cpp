// The program itself on an X server: started as a player starts it, played with synthetic
// mouse clicks (xdotool), looked at through screenshots of the X screen. The last screenshot
// of the table is kept in the build folder for people to look at.
#include "presentation/main_form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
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

// A control's place in screen pixels at the given scale of its window.
QRect PixelsOf(const Control &c, double scale) {
    const double perTwip = scale / 15.0;
    return QRect(qRound(c.left * perTwip), qRound(c.top * perTwip), qRound(c.width * perTwip),
                 qRound(c.height * perTwip));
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

// Share of the pixels that differ between two pictures of the same size.
double Changed(const QImage &now, const QImage &before) {
    int changed = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            changed += now.pixel(x, y) != before.pixel(x, y);
    return static_cast<double>(changed) / (now.width() * now.height());
}

bool Whitish(QColor c) {
    return c.red() > 215 && c.green() > 215 && c.blue() > 215;
}
bool Bluish(QColor c) {
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 20;
}

bool PanelGreen(QColor c) {
    return c.green() > c.red() + 15 && c.green() > c.blue() + 15 && c.green() < 90;
}

bool Brass(QColor c) {
    return c.red() > 170 && c.green() > 130 && c.blue() < 140 && c.red() > c.blue() + 60;
}

// Polls the screen until the test holds or the limit passes; the last screen is kept.
bool WaitForScreen(const std::function<bool(const QImage &)> &test, QImage &last,
                   int limitMs = kSettleLimitMs) {
    QElapsedTimer waited;
    waited.start();
    do {
        last = Screen();
        if (test(last))
            return true;
        QThread::msleep(100);
    } while (waited.elapsed() < limitMs);
    return false;
}

// How long a click waits to be seen before the player clicks again (ms).
constexpr int kSeenWithinMs = 4000;

// Clicks until the screen shows what the click does, as a player would: a click made while
// the table still shows the last move only finishes it, and the next one acts.
bool ClickUntil(QPoint screenPoint, const std::function<bool(const QImage &)> &test, QImage &last) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        ClickAt(screenPoint);
        if (WaitForScreen(test, last, kSeenWithinMs))
            return true;
    }
    return false;
}

class TableOnX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            FAIL() << "xdotool is not installed (Debian package xdotool)";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The table speaks English whatever the machine's language.
        env.insert("LANG", "C.UTF-8");
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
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

    // The table's scale on the screen: a first start opens it at a good part of the screen.
    double TableScale() const { return table.width() / 640.0; }
    QPoint OnTable(const Control &c) const {
        return table.topLeft() + PixelsOf(c, TableScale()).center();
    }
    QRect TableArea(const Control &c) const {
        return PixelsOf(c, TableScale()).translated(table.topLeft());
    }
    bool CardsAre(const QImage &image, const std::function<bool(QColor)> &colour) const {
        for (int i = 1; i <= 5; ++i)
            if (Share(image, TableArea(model[model.cards[static_cast<std::size_t>(i)]]), colour) <
                0.4)
                return false;
        return true;
    }
    // The About window once it is painted; an unpainted window is black.
    QImage PaintedAbout(const QRect &about) const {
        QImage screen;
        EXPECT_TRUE(WaitForScreen(
            [&](const QImage &image) {
                return Share(image, about, [](QColor c) { return c.value() < 8; }) < 0.5;
            },
            screen))
            << "the About window stays black";
        return screen.copy(about);
    }
    // The About window closed with its OK button, then a new game until the play button is
    // lit over five backs.
    void StartNewGame(const QRect &about) {
        PaintedAbout(about);
        // The About window is drawn at the table's scale (its design is 248 pixels wide).
        const double aboutScale = about.width() / 248.0;
        ClickAt(about.topLeft() + QPoint(qRound((45 + 1035 / 2.0) * aboutScale / 15),
                                         qRound((3945 + 255 / 2.0) * aboutScale / 15)));
        // The New button goes once the game has started.
        const QRect newButton = TableArea(model[model.newGame]);
        const QImage withNew = Screen().copy(newButton);
        QImage screen;
        ASSERT_TRUE(ClickUntil(
            OnTable(model[model.newGame]),
            [&](const QImage &image) { return Changed(image.copy(newButton), withNew) > 0.3; },
            screen))
            << "no new game";
        ASSERT_TRUE(
            WaitForScreen([&](const QImage &image) { return CardsAre(image, Bluish); }, screen))
            << "five backs before the deal";
        const QRect play = TableArea(model[model.play]);
        ASSERT_TRUE(WaitForScreen(
            [&](const QImage &image) {
                return Share(image, play, [](QColor c) { return c.red() > c.green() + 60; }) > 0.2;
            },
            screen));
    }
    void SaveScreenshot(const QImage &image, const QString &name) {
        QDir().mkpath(SCREENSHOT_DIR);
        const QString path = QString(SCREENSHOT_DIR) + "/" + name;
        ASSERT_TRUE(image.save(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
    // The question asked before leaving, once a click on the exit button has been taken.
    QString LeavingQuestion() {
        for (int attempt = 0; attempt < 4; ++attempt) {
            ClickAt(OnTable(model[model.leave]));
            QElapsedTimer waited;
            waited.start();
            do {
                const QString box =
                    quintaro::Run({"search", "--onlyvisible", "--name", "^Quintaro$"})
                        .section('\n', 0, 0);
                if (!box.isEmpty())
                    return box;
                QThread::msleep(100);
            } while (waited.elapsed() < kSeenWithinMs);
        }
        return {};
    }
    void EndTheGame() {
        // The game played is not saved, so the program asks before it ends: Enter takes the
        // box's first answer, Yes (the game is saved into the test's own settings).
        const QString box = LeavingQuestion();
        ASSERT_FALSE(box.isEmpty()) << "no question before leaving";
        quintaro::Run({"windowfocus", "--sync", box});
        quintaro::Run({"key", "Return"});
        EXPECT_TRUE(game.waitForFinished(kSettleLimitMs));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        // The sounds' module was loaded once the table showed.
        const QByteArray errors = game.readAllStandardError();
        EXPECT_FALSE(errors.contains("cannot load")) << errors.toStdString();
    }

    int scale = 1; // the display's scale factor for the program
    QTemporaryDir home;
    QProcess game;
    QRect table;
    MainForm model; // the places of the table's controls
};

TEST_F(TableOnX, PlaysAHandWithTheMouseAndLeavesAScreenshot) {
    const QRect about = WindowPlace("^About Quintaro$");
    ASSERT_TRUE(about.isValid()) << "the About window did not open";
    table = WindowPlace("^Quintaro [0-9]");
    // A first start: two thirds of the screen's height, in the table's proportions.
    EXPECT_GE(table.height(), 1200 * 0.6);
    EXPECT_LE(table.height(), 1200 * 0.7);
    EXPECT_EQ(table.width() * 3, table.height() * 4);
    StartNewGame(about);

    QImage screen;
    const auto faces = [&](const QImage &image) { return CardsAre(image, Whitish); };
    EXPECT_TRUE(ClickUntil(OnTable(model[model.play]), faces, screen))
        << "five faces after the deal";

    // Holding the first card lights its bar green.
    const Control &firstBar = model[model.holds[1]];
    const auto lit = [&](const QImage &image) {
        return Share(image, TableArea(firstBar),
                     [](QColor c) { return c.green() > 160 && c.red() < 120; }) > 0.15;
    };
    const bool litBefore = lit(Screen());
    EXPECT_TRUE(ClickUntil(
        OnTable(model[model.cards[1]]),
        [&](const QImage &image) { return lit(image) != litBefore; }, screen))
        << "the hold bar did not change";

    ClickAt(OnTable(model[model.play]));
    EXPECT_TRUE(WaitForScreen(faces, screen)) << "five faces after the draw";
    QThread::msleep(1500); // the win blink or the restake settles on the table
    SaveScreenshot(Screen().copy(table), "table.png");
    EndTheGame();
}

// The desktop ends the session with SIGTERM: the program ends at once without a question,
// keeps the game beside the player's saved game, and the next start offers it.
TEST_F(TableOnX, TheSessionsEndKeepsTheGameForTheNextStart) {
    const QRect about = WindowPlace("^About Quintaro$");
    ASSERT_TRUE(about.isValid()) << "the About window did not open";
    table = WindowPlace("^Quintaro [0-9]");
    StartNewGame(about);
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(kSettleLimitMs)) << "the game waits for an answer";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    QFile settings(home.filePath("config/quintaro/quintaro.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(settings.readAll());
    EXPECT_TRUE(stored.contains(QRegularExpression("(^|\\n)KP1="))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QRegularExpression("(^|\\n)P1="))) << "saved over the player's";

    game.start(QUINTARO_PATH, {});
    ASSERT_TRUE(game.waitForStarted());
    const QString offer =
        quintaro::Run({"search", "--sync", "--onlyvisible", "--name", "^Quintaro$"});
    EXPECT_FALSE(offer.isEmpty()) << "the kept game was not offered";
}

// Started with the advisor ticked in the settings file, at 100 % and 200 %: the About window
// carries the paytable's return, and after the deal the advice lies beside the paytable with
// the key badges on the table.
class AdvisorOnX : public TableOnX, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        scale = GetParam();
        QDir().mkpath(home.filePath("config/quintaro"));
        QFile ini(home.filePath("config/quintaro/quintaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Impostazioni]\nAdvisor=S\n");
        ini.close();
        TableOnX::SetUp();
    }
    QString Suffix() const { return scale == 1 ? "" : "@" + QString::number(scale) + "x"; }
};

TEST_P(AdvisorOnX, DealShowsTheAdviceAndTheKeysAndLeavesScreenshots) {
    const QRect about = WindowPlace("^About Quintaro$");
    ASSERT_TRUE(about.isValid()) << "the About window did not open";
    table = WindowPlace("^Quintaro [0-9]");
    // On the screen of 800 x 600 logical pixels at 200 %, the table's design size.
    ASSERT_EQ(table.width() * 3, table.height() * 4);
    ASSERT_GE(table.size().width(), 640 * scale);
    SaveScreenshot(PaintedAbout(about), "about" + Suffix() + ".png");
    StartNewGame(about);

    const QRect panel = TableArea(model[model.LblAdvisor]);
    QImage screen;
    EXPECT_LT(Share(Screen(), panel, PanelGreen), 0.3) << "advice before the deal";
    EXPECT_TRUE(ClickUntil(
        OnTable(model[model.play]),
        [&](const QImage &image) {
            return CardsAre(image, Whitish) && Share(image, panel, PanelGreen) > 0.5;
        },
        screen))
        << "no advice after the deal";
    // The first HOLD bar carries its key's badge, with a brass rim, in its top right corner.
    const QRect bar = TableArea(model[model.holds[1]]);
    const int badge = qRound(16 * TableScale());
    const QRect corner(bar.right() - badge, bar.top(), badge, badge);
    EXPECT_GT(Share(screen, corner, Brass), 0.05) << "no key badge on the HOLD bar";
    SaveScreenshot(screen.copy(table), "advisor" + Suffix() + ".png");
    EndTheGame();
}

INSTANTIATE_TEST_SUITE_P(Scales, AdvisorOnX, ::testing::Values(1, 2));

} // namespace
} // namespace quintaro
