// The table played with the keyboard alone: a whole game from the attract mode to leaving,
// with a double in each double-up game, and the focus that Tab moves over the controls.
#include "card_uniforms.h"
#include "shell_fixture.h"
#include "storage/saved_game.h"
#include "ui/events.h"
#include "window/keyboard_focus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <set>

namespace quintaro::shell {
namespace {

class KeyboardOnly : public ShellTest {
  protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(shell.Table(), static_cast<Qt::Key>(key), modifiers);
        WaitForTable();
    }
    bool TakesInput(ControlId id) { return CanReceiveInput(*game, game->main, id); }
    // The next deal gives four kings: a win whatever the bet.
    void StackWinningDeal() {
        game->random.Queue(test::UniformsFor({113, 213, 313, 413, 110}, 10));
    }
    // The item of the table with the keyboard's focus.
    std::optional<AccessibleItem> Focused() {
        const auto index = shell.Focus()->Focused();
        if (!index)
            return std::nullopt;
        return AccessibleTable(*game, shell.Table()->ShownControls())[static_cast<size_t>(*index)];
    }
};

// Answers the next message box with OK, noting its text.
void AnswerNextBox(QString &text) {
    QTimer::singleShot(0, [&text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

TEST_F(KeyboardOnly, AWholeGameFromTheAttractModeToLeaving) {
    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    QTest::keyClick(about, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about || !about->isVisible(); }));
    QApplication::setActiveWindow(shell.Table());
    ASSERT_EQ(game->state.Phase, TablePhase::Attract);

    Key(Qt::Key_Return); // with no game on the table Enter starts one
    ASSERT_NE(game->state.Phase, TablePhase::Attract);
    const MainForm &m = game->main;
    std::set<int> doubled;
    for (int hand = 0; hand < 3; ++hand) {
        if (game->state.Bet == 0)
            Key(Qt::Key_F2);
        ASSERT_GT(game->state.Bet, 0) << "F2 bets a chip of 1";
        StackWinningDeal();
        Key(Qt::Key_Space);
        ASSERT_EQ(game->state.Phase, TablePhase::Holding);
        // The kings are held by their keys where the table has not held them already.
        for (int i = 1; i <= 4; ++i)
            if (Model("ImgButHold(" + std::to_string(i) + ")").tag != "H")
                Key(Qt::Key_0 + i);
        for (int i = 1; i <= 4; ++i)
            ASSERT_EQ(Model("ImgButHold(" + std::to_string(i) + ")").tag, "H") << i;
        Key(Qt::Key_Return);
        ASSERT_TRUE(TakesInput(m.doubleUp)) << "four kings win";
        Key(Qt::Key_X);
        ASSERT_EQ(game->state.Phase, TablePhase::Doubling);
        const int doubleGame = game->state.DoubleGame;
        doubled.insert(doubleGame);
        // A guess in the guessing games, and Ok where they ask for it. A showdown is called
        // once (O), then passed (P), so that its raises never take the whole credit.
        const ControlId guess = doubleGame == kHeartbeat ? m.ok : m.guessFirst;
        const int guessKey = doubleGame == kHeartbeat   ? Qt::Key_O
                             : doubleGame == kUpAndDown ? Qt::Key_Up
                                                        : Qt::Key_R;
        for (int turn = 0; turn < 20 && game->state.Phase == TablePhase::Doubling; ++turn) {
            if (TakesInput(m.collect))
                break; // won: the win can be collected
            if (doubleGame == kHeartbeat && turn > 0 && TakesInput(m.pass)) {
                // Passing while ahead asks first, and is confirmed.
                const bool ahead = !game->state.ComputerAhead;
                QString asked;
                if (ahead)
                    AnswerNextBox(asked);
                Key(Qt::Key_P);
                if (ahead) {
                    EXPECT_TRUE(asked.startsWith("You are ahead")) << asked.toStdString();
                }
                continue;
            }
            ASSERT_TRUE(TakesInput(guess) || TakesInput(m.ok)) << "stuck in the game";
            Key(TakesInput(guess) ? guessKey : Qt::Key_O);
        }
        if (TakesInput(m.collect)) {
            const double credit = game->state.Credit;
            Key(Qt::Key_C);
            EXPECT_GT(game->state.Credit, credit) << "C collects";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return game->state.Phase == TablePhase::Betting ||
                   game->state.Phase == TablePhase::HandOver;
        })) << PhaseName(game->state.Phase);
    }
    EXPECT_EQ(doubled, (std::set<int>{kHeartbeat, kRedAndBlack, kUpAndDown}));

    QString asked;
    AnswerNextBox(asked);
    Key(Qt::Key_S);
    EXPECT_TRUE(asked.startsWith("Save this game?")) << asked.toStdString();
    EXPECT_TRUE(HoldingSaved(*game));
    Key(Qt::Key_Q); // nothing to ask: the game is saved
    EXPECT_TRUE(shell.Quitting());
}

TEST_F(KeyboardOnly, TabMovesAFocusRingThatEnterAndSpacePress) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_FALSE(shell.Focus()->Focused());

    // Forward from nowhere to the first control that takes a press, then round the table.
    std::vector<std::string> visited;
    for (int i = 0; i < 60; ++i) {
        Key(Qt::Key_Tab);
        const auto item = Focused();
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->enabled && item->shown && item->pressable) << item->name;
        if (!visited.empty() && item->name == visited.front())
            break;
        visited.push_back(item->name);
    }
    ASSERT_GT(visited.size(), 5U);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused()->name, visited.back()) << "Shift+Tab goes back";

    // To the third card: the ring is drawn round it and Space holds or releases it.
    while (Focused()->name.rfind("Card 3:", 0) != 0)
        Key(Qt::Key_Tab);
    const DrawnControl *card = TableControl("ImgButCarta(3)");
    const QRect around = card->VisibleRect().adjusted(-4, -4, 4, 4);
    const bool heldBefore = Model("ImgButHold(3)").tag == "H";
    Key(Qt::Key_Space);
    QImage withRing(around.size(), QImage::Format_ARGB32);
    shell.Table()->render(&withRing, QPoint(), QRegion(around));
    // The table with its ring is kept for people to look at.
    QDir().mkpath(SCREENSHOT_DIR);
    shell.Table()->grab().save(QString(SCREENSHOT_DIR) + "/focus-ring.png");
    EXPECT_NE(Model("ImgButHold(3)").tag == "H", heldBefore) << "Space holds or releases";
    EXPECT_EQ(Focused()->name.rfind("Card 3:", 0), 0U) << "the focus stays on the card";
    EXPECT_EQ(Focused()->checked, !heldBefore);

    // Esc puts the ring away, and so does a click; then Enter plays again: the draw.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(shell.Focus()->Focused()) << "Esc leaves the ring on the table";
    EXPECT_EQ(game->state.Phase, TablePhase::Holding);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(shell.Focus()->Focused());
    QTest::mouseClick(shell.Table(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(shell.Focus()->Focused());
    QImage withoutRing(around.size(), QImage::Format_ARGB32);
    shell.Table()->render(&withoutRing, QPoint(), QRegion(around));
    EXPECT_NE(withRing, withoutRing) << "no focus ring was drawn";
    Key(Qt::Key_Return);
    EXPECT_NE(game->state.Phase, TablePhase::Holding);
}

// The windows over the table are dialogs to a screen reader, with nothing to minimise or
// enlarge; Tab goes over their controls, Space and Enter press the one it is on, Esc closes
// them.
TEST_F(KeyboardOnly, TheWindowsOverTheTableAreDialogsThatTheKeysGoThrough) {
    const auto isDialog = [](FormView *view) {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(view);
        return window && window->role() == QAccessible::Dialog &&
               !(view->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    };
    // Tab until the window's focus is on the control named so; false when it never comes.
    const auto tabTo = [](FormView *view, const QString &name) {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(view);
        for (int i = 0; i < 2 * window->childCount(); ++i) {
            QTest::keyClick(view, Qt::Key_Tab);
            const QAccessibleInterface *focused = window->focusChild();
            if (focused && focused != window && focused->text(QAccessible::Name) == name)
                return true;
        }
        return false;
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shell.Table())->role(), QAccessible::Window);

    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    EXPECT_TRUE(isDialog(about));
    ASSERT_TRUE(tabTo(about, "Show at start"));
    const auto shownAtStart = [&] {
        const Form *info = game->windows.Find("Info");
        return info && (*info)[*info->Find("ChkAtStart")].checked;
    };
    const bool before = shownAtStart();
    QTest::keyClick(about, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownAtStart() != before; }))
        << "Space ticks or unticks the tick it is on";
    QTest::keyClick(about, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.Window("Info"); }));

    // The ranked holds need a dealt hand.
    QApplication::setActiveWindow(shell.Table());
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    const struct {
        ControlId item;
        std::string window;
    } windows[] = {{game->main.mnuStatistic, "FrmStatistic"}, {game->main.mnuRanking, "FrmHolds"}};
    for (const auto &[item, name] : windows) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ChooseMenuItem(*game, item));
        shell.Sync();
        FormView *view = shell.Window(name);
        ASSERT_TRUE(view);
        EXPECT_TRUE(isDialog(view));
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.Window(name); })) << "Esc closes it";
    }

    // Enter presses the button the focus is on: the ranked holds show them all.
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuRanking));
    shell.Sync();
    FormView *ranked = shell.Window("FrmHolds");
    ASSERT_TRUE(ranked);
    const bool showsAll = game->coach.rankingShowsAll;
    const Form &holds = *game->windows.Find("FrmHolds");
    const QString more = QString::fromStdString(holds[*holds.Find("CmdMore")].caption);
    ASSERT_TRUE(tabTo(ranked, more));
    QTest::keyClick(ranked, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->coach.rankingShowsAll != showsAll; }));
}

// Notes the text of the next message box once it shows and answers it with button (or its
// only one); the polling ends with owner.
void AnswerBoxWhenShown(QObject *owner, QString &text, QMessageBox::StandardButton button) {
    auto *poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &text, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        text = box->text();
        QAbstractButton *answer = box->button(button);
        (answer ? answer : box->buttons().front())->click();
    });
    poll->start();
}

// During a game, where the Load button is not on the table, L loads the saved game as the
// menu's Load does (with its question, should it ask one).
TEST_F(KeyboardOnly, LLoadsDuringAGame) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    QString saving, loading;
    AnswerBoxWhenShown(shell.Table(), saving, QMessageBox::Ok);
    Key(Qt::Key_S);
    ASSERT_TRUE(HasSavedGame(*game));
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_FALSE(TakesInput(game->main.load));
    AnswerBoxWhenShown(shell.Table(), loading, QMessageBox::Ok);
    Key(Qt::Key_L);
    EXPECT_NE(game->state.Phase, TablePhase::Holding) << "L did not load the saved game";
}

// A window beside the table never takes its keys: with the ranked holds focused, the hold
// keys, Enter and C play on the table as if it had the focus; only Esc is the window's.
TEST_F(KeyboardOnly, TheTablesKeysActWhileTheRankedHoldsHaveTheFocus) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuRanking));
    shell.Sync();
    FormView *ranked = shell.Window("FrmHolds");
    ASSERT_TRUE(ranked);
    QApplication::setActiveWindow(ranked);
    const auto pressOnRanked = [&](int key) {
        QTest::keyClick(ranked, static_cast<Qt::Key>(key));
        WaitForTable();
    };
    const bool heldBefore = Model("ImgButHold(2)").tag == "H";
    pressOnRanked(Qt::Key_2);
    EXPECT_NE(Model("ImgButHold(2)").tag == "H", heldBefore) << "2 holds or releases card 2";
    pressOnRanked(Qt::Key_Return);
    EXPECT_NE(game->state.Phase, TablePhase::Holding) << "Enter draws";
    ASSERT_TRUE(shell.Window("FrmHolds"));
    pressOnRanked(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.Window("FrmHolds"); })) << "Esc closes it";
}

TEST_F(KeyboardOnly, F10AndTheMenuKeyOpenTheSetMenuAtItsButton) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    const QRect set = TableControl("ImgButSet")->VisibleRect();
    for (const int key : {Qt::Key_F10, Qt::Key_Menu}) {
        QRect shownAt;
        QStringList keyed; // the items shown with a key
        QTimer::singleShot(0, [&shownAt, &keyed] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            shownAt = menu->geometry();
            for (const QAction *action : menu->actions())
                if (action->text().contains('\t'))
                    keyed << action->text();
            menu->close();
        });
        Key(key);
        // Each item that a key also chooses shows that key in the menu's column for keys.
        const auto caption = [&](ControlId item) {
            return QString::fromStdString(game->main[item].caption);
        };
        EXPECT_EQ(keyed, QStringList({caption(game->main.mnuFullScreen) + "\tF11",
                                      caption(game->main.mnuLoad) + "\tL",
                                      caption(game->main.mnuClose) + "\tQ"}))
            << keyed.join(", ").toStdString();
        // Under the button, from its left edge; or, where the screen ends first, ending there.
        const QPoint below = shell.Table()->mapToGlobal(set.bottomLeft());
        EXPECT_LT(std::abs(shownAt.top() - below.y()), set.height()) << key;
        EXPECT_LT(std::min(std::abs(shownAt.left() - below.x()),
                           std::abs(shownAt.left() + shownAt.width() - below.x())),
                  set.height())
            << key;
    }
}

} // namespace
} // namespace quintaro::shell
