// Keys and clicks that arrive while the table is inside a blocking wait (the deal's turning
// cards) are dropped, not acted on when the wait ends.
#include "card_uniforms.h"
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace quintaro::shell {
namespace {

// A press and release of key, queued for the table as the window system delivers it.
void QueueKey(QWidget *table, Qt::Key key) {
    QCoreApplication::postEvent(table, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(table, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void QueueClick(const DrawnControl *control) {
    QWidget *window = &control->Window();
    const QPointF centre = QRectF(control->RectInWindow()).center();
    const QPointF global = window->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            window,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

TEST_F(ShellTest, KeysAndClicksGivenDuringTheDealAreDropped) {
    StartNewGame();
    QCoreApplication::processEvents();
    // A pair of tens: the game holds the first two cards itself.
    game->random.Queue(test::UniformsFor({110, 210, 311, 412, 113}, 10));
    FormView *table = shell.Table();
    // Waiting in the queue while the deal turns the cards: a second Enter (the draw), a hold
    // key and a click on a card that is still face down.
    QueueKey(table, Qt::Key_Return);
    QueueKey(table, Qt::Key_1);
    QueueClick(TableControl("ImgButCarta(2)"));
    QTest::keyClick(table, Qt::Key_Return); // the deal, with its blocking waits
    QCoreApplication::processEvents();

    EXPECT_EQ(game->state.Phase, TablePhase::Holding) << "a key given during the deal drew";
    for (int i = 1; i <= 5; ++i) {
        const std::string bar = "ImgButHold(" + std::to_string(i) + ")";
        EXPECT_EQ(Model(bar).tag, i <= 2 ? "H" : "") << bar << " changed during the deal";
    }

    // Once the deal has ended, the keys work again.
    QTest::keyClick(table, Qt::Key_1);
    EXPECT_EQ(Model("ImgButHold(1)").tag, "");
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_NE(game->state.Phase, TablePhase::Holding) << "the draw";
}

} // namespace
} // namespace quintaro::shell
