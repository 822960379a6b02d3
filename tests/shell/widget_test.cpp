// The table's window against the model: real clicks on the drawn controls, then what the
// model holds is what the window shows.
#include "presentation/messages.h"
#include "presentation/pictures.h"
#include "shell_fixture.h"
#include "ui/events.h"
#include "window/key_hints.h"
#include "window/model_font.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <string>

namespace quintaro::shell {
namespace {

std::string Indexed(const std::string &name, int i) {
    return name + "(" + std::to_string(i) + ")";
}

TEST_F(ShellTest, AboutWindowHoldsTheTableUntilItsOkButton) {
    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isModal());
    EXPECT_TRUE(shell.Table()->isVisible());

    Click(TableControl("ImgButNew"));
    EXPECT_EQ(game->state.Phase, TablePhase::Attract);

    Click(WindowControl("Info", "Command1"));
    EXPECT_EQ(shell.Window("Info"), nullptr);
    EXPECT_EQ(game->windows.Find("Info"), nullptr);

    Click(TableControl("ImgButNew"));
    EXPECT_EQ(game->state.Phase, TablePhase::Betting);
}

TEST_F(ShellTest, DigitsShowCreditAndBet) {
    StartNewGame();
    ASSERT_EQ(game->state.Credit, 49);
    const std::string credit = "0000000049", bet = "000000001";
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(ShowsPicture(TableControl(Indexed("ImgNumeriCred", i)),
                                 picture::kDigitBase + (credit[i] - '0')))
            << "credit cell " << i;
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(ShowsPicture(TableControl(Indexed("ImgNumeriPunt", i)),
                                 picture::kDigitBase + (bet[i] - '0')))
            << "bet cell " << i;
    // The cells lie inside their display box, whose place is the box's.
    const DrawnControl *box = TableControl("PicNumeriCred");
    EXPECT_EQ(TableControl("ImgNumeriCred(0)")->Box(), box);
    EXPECT_EQ(box->Place().topLeft(), QPoint(12, 441));
}

TEST_F(ShellTest, TopChipOfTheCreditPileTakesTheClickAndGoesToTheBet) {
    StartNewGame();
    // 49 chips of credit: nine ones, the ninth lying on top of the others.
    const DrawnControl *top = TableControl("ImgButfiche1(8)");
    ASSERT_TRUE(top->IsShown());
    EXPECT_EQ(shell.Table()->ControlAt(top->RectInWindow().center()), top->Id());
    Click(top);
    EXPECT_EQ(game->state.Bet, 2);
    EXPECT_EQ(game->state.Credit, 48);
    EXPECT_TRUE(ShowsPicture(TableControl("ImgNumeriPunt(8)"), picture::kDigitBase + 2));
    EXPECT_FALSE(TableControl("ImgButfiche1(8)")->IsShown());
}

TEST_F(ShellTest, PointerShowsTheHandAndTheTipOfTheControlUnderIt) {
    StartNewGame();
    FormView *table = shell.Table();
    const DrawnControl *chip = TableControl("ImgButfiche1(8)");
    const QPoint onChip = chip->RectInWindow().center();
    QTest::mouseMove(table, onChip);
    EXPECT_EQ(table->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(table->ToolTipAt(onChip).toStdString(), chip->Shown().toolTip);
    ASSERT_FALSE(chip->Shown().toolTip.empty());

    // On the bare felt: the arrow, and no tip.
    QPoint felt;
    for (int y = 0; y < table->height() && felt.isNull(); y += 8)
        for (int x = 0; x < table->width(); x += 8)
            if (!table->ControlAt({x, y})) {
                felt = {x, y};
                break;
            }
    ASSERT_FALSE(felt.isNull());
    QTest::mouseMove(table, felt);
    EXPECT_EQ(table->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(table->ToolTipAt(felt).isEmpty());

    // The model takes the hand away under a still pointer: the pointer follows at once.
    QTest::mouseMove(table, onChip);
    ASSERT_EQ(table->cursor().shape(), Qt::PointingHandCursor);
    game->main[chip->Id()].handCursor = false;
    shell.Sync();
    EXPECT_EQ(table->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ShellTest, DealShowsFiveFacesAndAHoldLightsItsBar) {
    StartNewGame();
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(ShowsPicture(TableControl(Indexed("ImgButCarta", i)), 501)) << i;

    Click(TableControl("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    for (int i = 1; i <= 5; ++i) {
        const int card = game->state.PlayerHand[static_cast<std::size_t>(i)].Card;
        ASSERT_GE(card, 101);
        EXPECT_TRUE(ShowsPicture(TableControl(Indexed("ImgButCarta", i)), card)) << i;
    }

    // A press on the card or on its bar toggles the same hold, and the bar shows it.
    for (const char *target : {"ImgButCarta(2)", "ImgButHold(2)"}) {
        const bool heldBefore = Model("ImgButHold(2)").tag == "H";
        Click(TableControl(target));
        const bool held = Model("ImgButHold(2)").tag == "H";
        EXPECT_NE(held, heldBefore) << target;
        EXPECT_TRUE(ShowsPicture(TableControl("ImgButHold(2)"),
                                 held ? picture::kHoldLit : picture::kHoldDark))
            << target;
    }
}

TEST_F(ShellTest, APressWhoseReleaseWasLostHoldsNoLaterClick) {
    StartNewGame();
    const DrawnControl *chip = TableControl("ImgButfiche1(8)");
    QTest::mousePress(shell.Table(), Qt::LeftButton, {}, chip->RectInWindow().center());
    WaitForTable(); // the chip has landed on the bet
    const int bet = game->state.Bet;
    // The release went elsewhere; the next click is on the play button, not on the chip.
    Click(TableControl("ImgButGioca"));
    EXPECT_EQ(game->state.Phase, TablePhase::Holding);
    EXPECT_EQ(game->state.Bet, bet);
}

TEST_F(ShellTest, ReleaseAwayFromTheButtonIsNoClick) {
    StartNewGame();
    const DrawnControl *play = TableControl("ImgButGioca");
    QTest::mousePress(shell.Table(), Qt::LeftButton, {}, play->RectInWindow().center());
    QTest::mouseRelease(shell.Table(), Qt::LeftButton, {},
                        play->RectInWindow().bottomRight() + QPoint(30, 30));
    EXPECT_EQ(game->state.Phase, TablePhase::Betting);

    Click(play);
    EXPECT_EQ(game->state.Phase, TablePhase::Holding);
}

// The statistics stay in front of the table as its dialog, not in front of the game's other
// windows (the About window opened after them comes over them).
TEST_F(ShellTest, StatisticsWindowIsTheTablesDialogAndClosesWithItsCloseBox) {
    Click(WindowControl("Info", "Command1"));
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuStatistic));
    shell.Sync();
    FormView *statistics = shell.Window("FrmStatistic");
    ASSERT_TRUE(statistics);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_FALSE(statistics->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(statistics->parentWidget(), shell.Table());
    EXPECT_EQ(statistics->size(), QSize(440, 113));
    EXPECT_EQ(WindowControl("FrmStatistic", "LblP(0)")->Shown().caption, "0");

    statistics->close();
    EXPECT_EQ(game->windows.Find("FrmStatistic"), nullptr);
    EXPECT_EQ(shell.Window("FrmStatistic"), nullptr);
}

TEST_F(ShellTest, ClosingTheTableFromItsFrameEndsTheGameAndWhatItWaitsFor) {
    Click(WindowControl("Info", "Command1"));
    // Leaving without saving, should the game ask.
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    shell.Table()->close();
    // The game's waits (an upgrade's probe and downloads) end once it has ended.
    EXPECT_TRUE(game->exited);
    EXPECT_TRUE(shell.Quitting());
    EXPECT_FALSE(shell.Table()->isVisible());
}

TEST_F(ShellTest, MinimisingWithoutATrayKeepsTheTableInTheTaskBar) {
    Click(WindowControl("Info", "Command1"));
    ASSERT_FALSE(desktop.TrayAvailable()); // the offscreen desktop has no tray
    shell.Table()->showMinimized();
    EXPECT_TRUE(game->window.minimized);
    EXPECT_TRUE(game->window.visible);

    shell.Table()->showNormal();
    EXPECT_FALSE(game->window.minimized);
    EXPECT_TRUE(shell.Table()->isVisible());
}

TEST_F(ShellTest, KeysPressTheirControlsAsTheMouseDoes) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    QTest::keyClick(shell.Table(), Qt::Key_3); // the hold bar is not in play before the deal
    WaitForTable();
    EXPECT_EQ(Model("ImgButHold(3)").tag, "");

    QTest::keyClick(shell.Table(), Qt::Key_Space);
    WaitForTable();
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    const bool heldBefore = Model("ImgButHold(3)").tag == "H";
    QTest::keyClick(shell.Table(), Qt::Key_3);
    WaitForTable();
    const bool held = Model("ImgButHold(3)").tag == "H";
    EXPECT_NE(held, heldBefore);
    EXPECT_TRUE(
        ShowsPicture(TableControl("ImgButHold(3)"), held ? picture::kHoldLit : picture::kHoldDark));

    QTest::keyClick(shell.Table(), Qt::Key_Return);
    EXPECT_NE(game->state.Phase, TablePhase::Holding) << "the draw";
}

class StartingUp : public ShellTest {
  protected:
    void SetUp() override { StartGame(); }
};

TEST_F(StartingUp, AboutWindowOpensOnceTheTableIsOnTheScreen) {
    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    EXPECT_TRUE(shell.Table()->isVisible());
    EXPECT_FALSE(about->isVisible()) << "the table's first frame waits for no other window";
    EXPECT_TRUE(QTest::qWaitFor([about] { return about->isVisible(); }));
}

class StartedWithS : public ShellTest {
  protected:
    StartedWithS() { commandLine = "S"; }
};

TEST_F(StartedWithS, TableStartsMinimisedWithoutTheAboutWindowWhereThereIsNoTray) {
    EXPECT_EQ(shell.Window("Info"), nullptr);
    EXPECT_TRUE(shell.Table()->isMinimized());
    EXPECT_TRUE(game->window.minimized);
    // The attract mode runs behind the minimised table.
    EXPECT_EQ(game->state.Phase, TablePhase::Attract);
}

// A showdown lost is told in the bubble with both hands named, in red, until the next press.
TEST_F(ShellTest, ALostShowdownIsToldWithBothHandsInRed) {
    StartNewGame();
    const std::array<int16_t, 5> mine{111, 211, 110, 210, 113};
    const std::array<int16_t, 5> its{112, 212, 312, 101, 202};
    for (std::size_t i = 0; i < 5; ++i) {
        game->state.PlayerHand[i + 1].Card = mine[i];
        game->state.ComputerHand[i + 1].Card = its[i];
    }
    ShowShowdownEnding(*game);
    shell.Sync();
    const DrawnControl *message = TableControl("LblMsg");
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->IsShown(); }));
    EXPECT_EQ(message->Shown().caption, "I win the showdown.\rYou: Two Pair,\rjacks and tens\rMe: "
                                        "Three queens\rThree of a Kind wins.");
    const QColor ink = ToQColor(message->Shown().colour);
    EXPECT_GT(ink.red(), 2 * ink.green()) << "a loss is told in red";
    // The bubble lies over the Set button: its key badge does not show through.
    EXPECT_FALSE(shell.Hints()->BadgeOf(game->main.menu));
    QDir().mkpath(SCREENSHOT_DIR);
    const QString path = QStringLiteral(SCREENSHOT_DIR "/heartbeat-ending.png");
    ASSERT_TRUE(shell.Table()->grab().save(path));
    std::printf("screenshot: %s\n", qPrintable(path));
}

} // namespace
} // namespace quintaro::shell
