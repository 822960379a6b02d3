// Presses made while the table still shows a move (the chips of a new game, the deal's cards
// turning): the move is shown to its end at once, the press is taken by that and acts on
// nothing the player has not seen; the next press acts as usual.
#include "card_uniforms.h"
#include "presentation/pictures.h"
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QTest>

namespace quintaro::shell {
namespace {

class InputDuringMoves : public ShellTest {
  protected:
    // Whether every control of the table is drawn as the game has it now.
    bool TableShowsTheGame() {
        for (std::size_t i = 0; i < game->main.Controls().size(); ++i) {
            const DrawnControl *drawn = shell.Table()->ControlOf(static_cast<ControlId>(i));
            if (drawn && !(drawn->Shown() == game->main.Controls()[i]))
                return false;
        }
        return true;
    }
    // A click that does not wait for the table.
    static void ClickNow(const DrawnControl *control) {
        QTest::mouseClick(&control->Window(), Qt::LeftButton, {}, control->RectInWindow().center());
    }
};

// The cards of the attract mode already show their backs: a new game covers none of them again,
// holds no frame without a change, and the press right after it deals.
TEST_F(InputDuringMoves, DealRightAfterNewIsTakenAtOnce) {
    Click(WindowControl("Info", "Command1"));
    ClickNow(TableControl("ImgButNew"));
    EXPECT_FALSE(shell.TimelinePlaying()) << "nothing of a new game changes over time";
    EXPECT_TRUE(TableShowsTheGame());

    ClickNow(TableControl("ImgButGioca"));
    EXPECT_EQ(game->state.Phase, TablePhase::Holding) << "the press deals";
    ASSERT_TRUE(shell.TimelinePlaying()) << "the cards turn one by one";
    ClickNow(TableControl("ImgButGioca"));
    EXPECT_TRUE(TableShowsTheGame()) << "the deal shown to its end at once";
    EXPECT_EQ(game->state.Phase, TablePhase::Holding) << "the press was taken by the finish";
}

TEST_F(InputDuringMoves, HoldKeyDuringTheDealShowsTheCardsAndHoldsNothingBlind) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    // A pair of tens: the game holds the first two cards itself.
    game->random.Queue(test::UniformsFor({110, 210, 311, 412, 113}, 10));
    QTest::keyClick(shell.Table(), Qt::Key_Return);
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_TRUE(shell.TimelinePlaying()) << "the cards turn one by one";
    EXPECT_FALSE(ShowsPicture(TableControl("ImgButCarta(5)"), 113)) << "all turned at once";

    QTest::keyClick(shell.Table(), Qt::Key_3); // the third card is still face down
    EXPECT_FALSE(shell.TimelinePlaying());
    EXPECT_TRUE(TableShowsTheGame());
    EXPECT_TRUE(ShowsPicture(TableControl("ImgButCarta(5)"), 113)) << "the deal shown to its end";
    for (int i = 1; i <= 5; ++i) {
        const std::string bar = "ImgButHold(" + std::to_string(i) + ")";
        EXPECT_EQ(Model(bar).tag, i <= 2 ? "H" : "") << bar << " changed by the finishing key";
    }

    // The player now sees the cards: the same key holds the third.
    QTest::keyClick(shell.Table(), Qt::Key_3);
    WaitForTable();
    EXPECT_EQ(Model("ImgButHold(3)").tag, "H");
    EXPECT_TRUE(ShowsPicture(TableControl("ImgButHold(3)"), picture::kHoldLit));
    QTest::keyClick(shell.Table(), Qt::Key_Return);
    EXPECT_NE(game->state.Phase, TablePhase::Holding) << "the draw";
}

// The computer's raise is on the screen with its question while its pause still plays: Call
// pressed then, by its key or by a click, is taken as the call it answers.
TEST_F(InputDuringMoves, CallDuringTheRaisesPauseIsTakenByKeyAndByClick) {
    StartNewGame();
    QApplication::setActiveWindow(shell.Table());
    // Three kings pay 3; Heartbeat is the first double-up game.
    game->random.Queue(test::UniformsFor({113, 213, 313, 410, 411}, 10));
    Click(TableControl("ImgButGioca"));
    game->random.Queue(test::UniformsFor({102, 305}, 1));
    Click(TableControl("ImgButGioca"));
    ASSERT_EQ(game->state.Win, 3);
    // A jack, then a ten, against a queen: the computer raises 1 twice.
    game->random.Queue(test::UniformsFor({111, 110, 311, 412, 413, 112, 212, 312, 210, 211}, 10));
    game->random.Queue({0.0, 0.0});
    const DrawnControl *message = TableControl("LblMsg");
    const DrawnControl *call = TableControl("ImgButRaise3");
    // Until the raise that comes with this card is on the screen, or the move is over.
    const auto raiseShown = [&](const char *card, int picture) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !shell.TimelinePlaying() ||
                   (ShowsPicture(TableControl(card), picture) && message->IsShown());
        }));
        return shell.TimelinePlaying();
    };
    ClickNow(TableControl("ImgButRaddSi"));
    ASSERT_TRUE(raiseShown("ImgButCartaCpu(1)", 112)) << "the question shows during the pause";
    EXPECT_EQ(message->Shown().caption, "I'm ahead!\rI raise 1\rWill you call?");
    EXPECT_EQ(call->Shown().caption, "Call 1") << "with Call on the button";
    QTest::keyClick(shell.Table(), Qt::Key_O);
    EXPECT_EQ(game->state.PlayerShown, 2) << "the key called and turned the ten";
    EXPECT_EQ(game->state.Credit, 48);

    ASSERT_TRUE(raiseShown("ImgButCarta(2)", 110));
    ClickNow(call);
    EXPECT_EQ(game->state.PlayerShown, 3) << "the click called and turned the jack";
    EXPECT_EQ(game->state.Credit, 47);
    WaitForTable();
    EXPECT_TRUE(TableShowsTheGame());
}

} // namespace
} // namespace quintaro::shell
