// The table's window on today's screens and the windows around it: the table scaled as one
// picture (with clicks that land where the controls are drawn), full screen, its size kept;
// the question before leaving in the pack's language with Qt's own buttons translated; the
// download window, the About window's keys, the statistics window brought forward; tooltips.
#include "online/download_window.h"
#include "presentation/pictures.h"
#include "shell_fixture.h"
#include "storage/settings.h"
#include "ui/about_window.h"
#include "ui/events.h"
#include "ui/keyboard.h"
#include "window/key_hints.h"
#include "window/model_font.h"
#include "window/picture_cache.h"
#include "window/side_dock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace quintaro::shell {
namespace {

// The centre of a control of the table, in the window's pixels at scale.
QPoint CentreAt(const Control &c, qreal scale) {
    return QPoint(qRound((c.left + c.width / 2.0) / 15 * scale),
                  qRound((c.top + c.height / 2.0) / 15 * scale));
}

void SaveScreenshot(QWidget *window, const QString &name) {
    QDir().mkpath(SCREENSHOT_DIR);
    const QString path = QString(SCREENSHOT_DIR) + "/" + name;
    ASSERT_TRUE(window->grab().save(path));
    std::printf("screenshot: %s\n", qPrintable(path));
}

// Whether the window shows where the control lies, pixel for pixel where it is opaque, the
// picture as drawn for the window's scale.
bool ShowsScaledPicture(const DrawnControl *control, int number) {
    FormView &view = control->Window();
    QImage expected = view.ScaledPicture(number).convertToFormat(QImage::Format_ARGB32);
    LetterAsShown(expected, *control, number);
    const QImage shown = Drawn(view, control->RectInWindow());
    // The control's edges are rounded to whole pixels: a pixel more or less.
    if (expected.isNull() || (shown.size() - expected.size()).width() > 1 ||
        (expected.size() - shown.size()).width() > 1)
        return false;
    for (int y = 0; y < std::min(shown.height(), expected.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), expected.width()); ++x)
            if (qAlpha(expected.pixel(x, y)) == 255 && shown.pixel(x, y) != expected.pixel(x, y))
                return false;
    return true;
}

TEST_F(ShellTest, TableScaledToOneAndAHalfTakesAClickOnACard) {
    StartNewGame();
    Click(TableControl("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    FormView *table = shell.Table();
    EXPECT_EQ(table->minimumSize(), QSize(640, 480));
    table->resize(960, 720);
    QCoreApplication::processEvents();
    ASSERT_DOUBLE_EQ(table->Scale(), 1.5);

    const Control &card = Model("ImgButCarta(2)");
    const auto hit = table->ControlAt(CentreAt(card, 1.5));
    ASSERT_EQ(hit, game->main.cards[2]) << "another control lies where the card is drawn";
    EXPECT_EQ(table->ControlOf(*hit)->RectInWindow().size(),
              QSize(qRound(card.width / 10.0), qRound(card.height / 10.0)));
    const std::string before = Model("ImgButHold(2)").tag; // the game may hold it itself
    QTest::mouseClick(table, Qt::LeftButton, {}, CentreAt(card, 1.5));
    EXPECT_EQ(Model("ImgButHold(2)").tag, before == "H" ? "" : "H");

    // The artwork is drawn for the larger size, not enlarged: the felt has as many device
    // pixels as the window.
    const QImage felt = table->ScaledPicture(picture::kTableBackground);
    EXPECT_EQ(felt.size(), QSize(960, 720) * table->devicePixelRatioF());
    EXPECT_TRUE(ShowsScaledPicture(TableControl("ImgButEnd"), picture::kExitButton));
    // The key badges follow: the first HOLD bar's badge lies on its bar.
    const auto badge = shell.Hints()->BadgeOf(game->main.holds[1]);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(TableControl("ImgButHold(1)")->RectInWindow().intersects(*badge));
    SaveScreenshot(table, "table-150.png");

    // Wider than the table's proportions: the picture stays whole and centred.
    table->resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(table->Scale(), 1.5);
    EXPECT_EQ(table->ControlAt(CentreAt(card, 1.5) + QPoint(160, 0)), hit);

    // The size is kept for the next run, and never below the design size.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ReadSetting(*game, "TableSize", "") == "1280,720"; }, 5000));
    table->resize(300, 200);
    EXPECT_EQ(table->size(), QSize(640, 480));
}

// The key badges are drawn at once at a new size, after a resize and after F11, without waiting
// for a change on the table.
TEST_F(ShellTest, KeyBadgesAreDrawnAtOnceAtANewSize) {
    StartNewGame();
    FormView *table = shell.Table();
    const auto badgeOnItsBar = [&] {
        const auto badge = shell.Hints()->BadgeOf(game->main.holds[1]);
        if (!badge || !TableControl("ImgButHold(1)")->RectInWindow().intersects(*badge))
            return false;
        // On the screen: the window's picture there is not the table without its badges.
        const QImage screen = table->grab(*badge).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage bare = Drawn(*table, *badge).convertToFormat(QImage::Format_ARGB32);
        bare.setDevicePixelRatio(screen.devicePixelRatio());
        return screen != bare;
    };
    table->resize(960, 720);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->Scale() == 1.5; }));
    EXPECT_TRUE(badgeOnItsBar()) << "after a resize";
    QTest::keyClick(table, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isFullScreen(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->Scale() != 1.5; }));
    EXPECT_TRUE(badgeOnItsBar()) << "after F11";
}

// Every button, in each picture it may show, lies wholly on the table, clear of the rim of its
// rails: none is cut by its edge, also when rounded at another scale.
TEST_F(ShellTest, EveryButtonLiesWhollyOnTheTable) {
    const MainForm &m = game->main;
    constexpr int kRim = 2;
    const QRect tableArea =
        QRect(QPoint(0, 0), shell.Table()->PlaceOf(0, 0, m.width, m.height, false).size())
            .adjusted(kRim, kRim, -kRim, -kRim);
    const std::vector<std::pair<ControlId, std::vector<int>>> buttons = {
        {m.play, {picture::kPlayLit, picture::kPlayUnlit}},
        {m.doubleUp, {picture::kDoubleLit, picture::kGreyDisc}},
        {m.collect, {picture::kCollectLit, picture::kGreyDisc}},
        {m.guessFirst, {picture::kRed, picture::kUp}},
        {m.guessSecond, {picture::kBlack, picture::kDown}},
        {m.ok, {picture::kOk}},
        {m.pass, {picture::kPass}},
        {m.leave, {picture::kExitButton}},
        {m.menu, {picture::kSetButton}},
        {m.help, {picture::kHelpButton}},
        {m.newGame, {picture::kNew}},
        {m.load, {picture::kLoad}},
        {m.save, {picture::kSave}},
    };
    for (const auto &[id, pictures] : buttons) {
        const Control &c = m[id];
        const QPoint corner =
            shell.Table()->PlaceOf(c.left, c.top, c.width, c.height, false).topLeft();
        for (const int number : pictures)
            EXPECT_TRUE(tableArea.contains(QRect(corner, PictureCache::SizeOf(number))))
                << c.Key() << " showing " << number;
    }
}

TEST_F(ShellTest, F11AndTheMenuItemSwitchFullScreen) {
    StartNewGame();
    FormView *table = shell.Table();
    QTest::keyClick(table, Qt::Key_F11);
    EXPECT_TRUE(game->window.fullScreen);
    EXPECT_TRUE(Model("mnuFullScreen").checked);
    EXPECT_TRUE(table->isFullScreen());
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuFullScreen));
    shell.Sync();
    EXPECT_FALSE(game->window.fullScreen);
    EXPECT_FALSE(table->isFullScreen());

    // Leaving full screen goes back to the maximised table it came from, which is kept.
    table->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isMaximized(); }));
    QTest::keyClick(table, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isFullScreen(); }));
    QTest::keyClick(table, Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->isMaximized() && !table->isFullScreen(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadSetting(*game, "TableMaximized", "") == "1"; }));
    EXPECT_EQ(ReadSetting(*game, "TableFullScreen", ""), "0");
}

// The windows beside the table grow with it; the ranked holds lie clear of the player's cards,
// on a plain panel of their own.
TEST_F(ShellTest, SideWindowsScaleWithTheTableAndTheRankedHoldsLeaveTheCardsClear) {
    StartNewGame();
    Click(TableControl("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuStatistic));
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuRanking));
    shell.Sync();
    FormView *statistics = shell.Window("FrmStatistic");
    FormView *ranked = shell.Window("FrmHolds");
    ASSERT_TRUE(statistics && ranked);
    EXPECT_EQ(statistics->size(), QSize(440, 113));
    const auto clearOfCards = [&] {
        for (int i = 1; i <= 5; ++i) {
            const QRect card =
                TableControl("ImgButCarta(" + std::to_string(i) + ")")->VisibleRect();
            const QRect onScreen(shell.Table()->mapToGlobal(card.topLeft()), card.size());
            if (onScreen.intersects(ranked->frameGeometry()))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(clearOfCards());
    const QImage panel = ranked->grab().toImage();
    EXPECT_EQ(panel.pixelColor(2, 2), ToQColor(0x1F2A1A)) << "the felt behind the rows";

    shell.Table()->resize(960, 720);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.Table()->Scale() == 1.5; }));
    EXPECT_EQ(statistics->size(), QSize(660, 170));
    EXPECT_EQ(WindowControl("FrmStatistic", "LblP(0)")->RectInWindow().height(),
              qRound(285 / 15.0 * 1.5));
    EXPECT_TRUE(clearOfCards()) << "at 150 %";
    EXPECT_GT(ranked->Scale(), 1) << "the ranked holds stayed at 100 %";
    // All 32 holds make the window larger: it moves to stay clear.
    Click(WindowControl("FrmHolds", "CmdMore"));
    ASSERT_TRUE(game->coach.rankingShowsAll);
    shell.Sync();
    EXPECT_TRUE(clearOfCards()) << "with all the holds";
    SaveScreenshot(ranked, "ranked-holds-150.png");
}

// A docked window goes beside the table where the screen has room, else over the part of the
// table above its cards, smaller where it must be.
TEST(SideDock, BesideTheTableOrClearOfItsCards) {
    const QRect area(0, 0, 1920, 1080);
    const QSize design(316, 125);
    const QMargins frame(2, 30, 2, 2);
    const struct {
        const char *where;
        QRect table;
        QPoint at;
        qreal scale;
    } cases[] = {
        {"right", QRect(100, 100, 936, 702), QPoint(1036, 100), 1.5},
        {"left", QRect(1300, 100, 600, 450), QPoint(980, 100), 1},
        {"below", QRect(0, 0, 1920 - 100, 700), QPoint(0, 700), 1},
        {"over the table", QRect(0, 0, 1920, 1080), QPoint(1920 - 2 - 316 - 2, 0), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        const QRect clearOfCards(c.table.topLeft(), QSize(c.table.width(), c.table.height() / 2));
        const DockPlace place =
            DockBesideTable(c.table, clearOfCards, design, frame, c.scale, area);
        EXPECT_EQ(place.topLeft, c.at);
        EXPECT_DOUBLE_EQ(place.scale, c.scale);
    }
    // Too large for the room above the cards: smaller, and still within that room.
    const QRect full(0, 0, 1920, 1080);
    const QRect room(0, 0, 1920, 300);
    const DockPlace small = DockBesideTable(full, room, QSize(624, 290), frame, 2.25, area);
    EXPECT_LT(small.scale, 2.25);
    const QSize framed = QSize(qRound(624 * small.scale), qRound(290 * small.scale)).grownBy(frame);
    EXPECT_TRUE(room.contains(QRect(small.topLeft, framed)));
}

// The question before leaving, answered by the player in the window.
struct Asked {
    QString text;
    QStringList buttons;
};

// Answers the next message box with button, noting what it showed.
void AnswerNextBox(Asked &asked, QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [&asked, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        asked.text = box->text();
        for (QAbstractButton *b : box->buttons())
            asked.buttons << b->text().remove('&');
        box->button(button)->click();
    });
}

TEST_F(ShellTest, ClosingTheTableAsksInThePacksLanguageWithQtsButtonsTranslated) {
    Click(WindowControl("Info", "Command1"));
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuLanguage[1]));
    Click(TableControl("ImgButNew"));
    Asked asked;
    AnswerNextBox(asked, QMessageBox::Cancel);
    shell.Table()->close(); // the frame's close box
    EXPECT_EQ(asked.text.toStdString(), "Salvare la partita prima di uscire?");
    EXPECT_TRUE(asked.buttons.contains("Annulla")) << asked.buttons.join(',').toStdString();
    EXPECT_TRUE(asked.buttons.contains("No"));
    EXPECT_FALSE(shell.Quitting()) << "Cancel keeps the game";
    EXPECT_TRUE(shell.Table()->isVisible());

    // The felt's lettering and the table's other texts come from the pack too.
    EXPECT_EQ(TableControl("LblFeltBet")->Shown().caption, "PUNTATA");
    EXPECT_EQ(TableControl("LblFeltCredit")->Shown().caption, "CREDITO");
}

TEST_F(ShellTest, DownloadWindowIsDarkGreenOnTopAndTheCheckShowsTheBusyPointer) {
    Click(WindowControl("Info", "Command1"));
    Form &form = game->windows.Open(MakeDownloadForm());
    form.visible = true;
    game->upgrade.checkRunning = true;
    shell.Sync();
    FormView *view = shell.Window("frmDownload");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->windowFlags() & Qt::WindowStaysOnTopHint);
    const QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, shown.height() - 3), QColor(0, 0x40, 0));
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    game->upgrade.checkRunning = false;
    game->windows.Close("frmDownload");
    shell.Sync();
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// The upgrade check waits in steps that the shell's event loop runs: the windows take the
// player's clicks meanwhile, and the check ends from a step once its wait is over.
TEST_F(ShellTest, TheUpgradeCheckWaitsInStepsOfTheEventLoop) {
    bool answered = false;
    int looks = 0;
    ASSERT_TRUE(game->upgrade.check.Start([](bool &ready, int &count) -> Task<void> {
        co_await Until([&] {
            ++count;
            return ready;
        });
    }(answered, looks)));
    shell.Sync();
    StartNewGame();
    EXPECT_EQ(game->windows.Find("Info"), nullptr);
    EXPECT_EQ(game->eventsUnderWay, 0);
    const int looksSoFar = looks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return looks > looksSoFar + 2; }));
    EXPECT_TRUE(game->upgrade.check.Running());
    answered = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !game->upgrade.check.Running(); }));
}

TEST_F(ShellTest, AboutWindowClosesWithEscAndEnter) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        FormView *about = shell.Window("Info");
        ASSERT_TRUE(about);
        QTest::keyClick(about, key);
        EXPECT_FALSE(game->windows.Find("Info")) << key;
        ShowAboutWindow(*game);
        shell.Sync();
    }
}

TEST_F(ShellTest, AboutWindowShowsItsAddressesAsTextThatCanBeSelected) {
    const DrawnControl *addresses = WindowControl("Info", "LblAddresses");
    ASSERT_TRUE(addresses);
    const auto *text = addresses->Window().findChild<QLabel *>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(text->isVisibleTo(&addresses->Window()));
    EXPECT_EQ(text->geometry(), addresses->RectInWindow());
    const std::string shown = text->text().toStdString();
    EXPECT_NE(shown.find(game->info.contactAddress), std::string::npos) << shown;
    EXPECT_NE(shown.find(game->SiteUrl()), std::string::npos) << shown;
}

TEST_F(ShellTest, ReopenedStatisticsWindowComesForward) {
    Click(WindowControl("Info", "Command1"));
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuStatistic));
    shell.Sync();
    FormView *statistics = shell.Window("FrmStatistic");
    ASSERT_TRUE(statistics);
    shell.Table()->activateWindow();
    QApplication::setActiveWindow(shell.Table());
    ASSERT_NE(QApplication::activeWindow(), statistics);
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuStatistic));
    shell.Sync();
    // Waits for the application's active window itself: the window system may already count
    // the statistics window as active from its first opening.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == statistics; }, 2000));
    EXPECT_EQ(QApplication::activeWindow(), statistics);
}

// The guess buttons' badges name two keys each, one of them an arrow: at 100 % they are drawn
// no smaller than the smallest text of the table, inside the window, clear of each other.
TEST_F(ShellTest, GuessBadgesCanBeReadAtOneHundredPercent) {
    StartNewGame();
    MainForm &m = game->main;
    m[m.guessFirst].picture = picture::kRed;
    m[m.guessSecond].picture = picture::kBlack;
    for (const ControlId id : {m.guessFirst, m.guessSecond, m.ok})
        m[id].visible = true;
    shell.Sync();
    const KeyHints &hints = *shell.Hints();
    std::vector<QRect> shown;
    for (const KeyBinding &binding : KeyBindings(m))
        if (const auto badge = hints.BadgeOf(binding.control))
            shown.push_back(*badge);
    for (const ControlId guess : {m.guessFirst, m.guessSecond}) {
        const auto badge = hints.BadgeOf(guess);
        ASSERT_TRUE(badge);
        EXPECT_GE(hints.FontOf(guess).pixelSize(), kSmallestFittedPixels);
        EXPECT_TRUE(shell.Table()->rect().contains(*badge));
        int overlapping = 0;
        for (const QRect &other : shown)
            overlapping += other.intersects(*badge) ? 1 : 0;
        EXPECT_EQ(overlapping, 1) << "a badge lies over the guess badge";
    }
}

TEST_F(ShellTest, ButtonsCardsAndChipsNameWhatTheyDoAndTheirKey) {
    StartNewGame();
    const std::pair<const char *, const char *> withKeys[] = {
        {"ImgButGioca", "(Enter)"}, {"ImgButHold(3)", "(3)"}, {"ImgButCarta(3)", "(3)"},
        {"ImgButRaddSi", "(X)"},    {"ImgButRaddNo", "(C)"},  {"ImgButRaise1", "(R/"},
        {"ImgButRaise2", "(B/"},    {"ImgButRaise3", "(O)"},  {"ImgButPass", "(P)"},
        {"ImgButNew", "(N)"},       {"ImgButLoad", "(L)"},    {"ImgButSave", "(S)"},
        {"ImgButSet", "(F10)"},     {"ImgButHelp", "(F1)"},   {"ImgButEnd", "(Q)"},
        {"ImgButM", "(A)"},         {"suono_on", "(M)"},      {"suono_off", "(M)"}};
    for (const auto &[control, key] : withKeys) {
        const std::string tip = TableControl(control)->Shown().toolTip;
        EXPECT_NE(tip.find(key), std::string::npos) << control << ": " << tip;
        EXPECT_GT(tip.size(), std::string(key).size() + 2) << control << ": " << tip;
    }
    for (const Control &c : game->main.Controls()) {
        const bool pressable = c.name.starts_with("ImgBut") || c.name.starts_with("suono");
        if (pressable && c.name != "ImgButCartaCpu") {
            EXPECT_FALSE(TableControl(c.Key())->Shown().toolTip.empty()) << c.Key();
        }
    }
    EXPECT_EQ(TableControl("ImgButfiche10(0)")->Shown().toolTip, "Bet a chip of 10 (F3)");
    EXPECT_EQ(TableControl("ImgButfichemm(9)")->Shown().toolTip, "Bet a chip of 1000000 (F8)");
    EXPECT_EQ(TableControl("ImgButfiche1000(12)")->Shown().toolTip, "Take back a chip of 1000");
}

} // namespace
} // namespace quintaro::shell
