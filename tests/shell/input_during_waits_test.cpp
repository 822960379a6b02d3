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

} // namespace
} // namespace quintaro::shell
