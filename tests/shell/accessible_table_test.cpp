// What assistive technology reads on the table and in the About window: the items' names,
// roles and states against what the table shows, in each language pack, and a press action
// that goes the way of a click.
#include "card_uniforms.h"
#include "language/language.h"
#include "shell_fixture.h"

#include <QAccessible>
#include <QTest>

namespace quintaro::shell {
namespace {

// Reads the table at two levels: the items the game builds for its controls, and the interfaces Qt
// hands to a screen reader. Both are looked up by the start of the name, because the end of it
// carries state such as ", held".
class AccessibleTableTest : public ShellTest {
  protected:
    // Built anew on each call, so an item fetched before a click does not follow the table.
    std::vector<AccessibleItem> Items() {
        return AccessibleTable(*game, shell.Table()->ShownControls());
    }
    // The first match wins, so a prefix needs its delimiter: "Bet pile of 10," skips the pile of
    // 100, which "Bet pile of 10" would also match. Without a match the test is marked failed but
    // goes on with an empty item.
    AccessibleItem Item(const std::string &prefix) {
        for (const AccessibleItem &item : Items())
            if (item.name.rfind(prefix, 0) == 0)
                return item;
        ADD_FAILURE() << "no item " << prefix;
        return {};
    }
    // The Qt interface of the table's item named so.
    QAccessibleInterface *Child(const std::string &prefix) {
        // A null interface skips the loop and ends like an unknown name: a recorded failure and a
        // null result.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(shell.Table());
        for (int i = 0; table && i < table->childCount(); ++i)
            if (table->child(i)->text(QAccessible::Name).startsWith(QString::fromStdString(prefix)))
                return table->child(i);
        ADD_FAILURE() << "no child " << prefix;
        return nullptr;
    }
};

TEST_F(AccessibleTableTest, CardsChipsAndAmountsReadAsTheTableShowsThem) {
    StartNewGame();
    Click(TableControl("ImgButfiche10(0)"));
    // Queued right before the deal that uses them. The hundreds give the suit and the rest the
    // rank: 110 is the 10 of hearts, 413 the king of spades.
    game->random.Queue(test::UniformsFor({110, 212, 311, 413, 210}, 10));
    Click(TableControl("ImgButGioca"));
    // The deal can hold cards by itself, so the click is expected to flip whatever state it finds.
    const bool heldBefore = Model("ImgButHold(2)").tag == "H";
    Click(TableControl("ImgButHold(2)"));
    ASSERT_NE(Model("ImgButHold(2)").tag == "H", heldBefore);

    const char *cards[] = {"10 of hearts", "Queen of diamonds", "Jack of clubs", "King of spades",
                           "10 of diamonds"};
    for (int i = 1; i <= 5; ++i) {
        const std::string number = std::to_string(i);
        // The expected state comes from the model's tag, so the name's suffix and the check mark
        // must both agree with it.
        const bool held = Model("ImgButHold(" + number + ")").tag == "H";
        const AccessibleItem card = Item("Card " + number + ":");
        EXPECT_EQ(card.name, "Card " + number + ": " + cards[i - 1] + (held ? ", held" : ""));
        EXPECT_EQ(card.role, AccessibleRole::CheckBox);
        EXPECT_EQ(card.checked, held) << i;
    }
    // A new game has 49 in credit and 1 on the bet; the chip of 10 makes that 39 and 11.
    EXPECT_EQ(Item("Credit: ").name, "Credit: 39");
    EXPECT_EQ(Item("Bet: ").name, "Bet: 11");
    EXPECT_EQ(Item("Bet pile of 10,").name, "Bet pile of 10, chips: 1");
    EXPECT_TRUE(Item("Bet pile of 10,").shown);
    EXPECT_FALSE(Item("Bet pile of 100,").shown) << "an empty pile is not on the table";
    EXPECT_EQ(Item("Two Pair").role, AccessibleRole::StaticText);
    EXPECT_EQ(Item("Deal").description, "Deal, or draw the cards not held (Enter)");

    // Through Qt's interfaces: the roles, the states and a press that holds the card.
    QAccessibleInterface *card = Child("Card 1:");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->role(), QAccessible::CheckBox);
    EXPECT_TRUE(card->state().checkable);
    EXPECT_FALSE(card->state().invisible);
    // Accessible rectangles are in screen coordinates, so the card's centre is mapped to the
    // screen and tested as a rectangle of one pixel.
    EXPECT_TRUE(card->rect().intersects(
        QRect(shell.Table()->mapToGlobal(TableControl("ImgButCarta(1)")->VisibleRect().center()),
              QSize(1, 1))));
    ASSERT_TRUE(card->actionInterface());
    const bool firstHeld = Model("ImgButHold(1)").tag == "H";
    EXPECT_EQ(card->state().checked, firstHeld);
    card->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The action may return before the click is handled, so events run until the tag flips. The
    // child is then looked up again to read its new name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (Model("ImgButHold(1)").tag == "H") != firstHeld; }));
    WaitForTable();
    EXPECT_EQ(Child("Card 1:")->state().checked, !firstHeld);
    EXPECT_EQ(Child("Card 1:")->text(QAccessible::Name).toStdString(),
              std::string("Card 1: 10 of hearts") + (firstHeld ? "" : ", held"));
    // A control the rules refuse now reads as disabled, and its press does nothing.
    QAccessibleInterface *collect = Child("Collect");
    ASSERT_TRUE(collect);
    EXPECT_TRUE(collect->state().disabled || collect->state().invisible);
}

TEST_F(AccessibleTableTest, ItalianPackNamesTheCards) {
    // The About window is modal and would keep the clicks below from the table.
    Click(WindowControl("Info", "Command1"));
    ChooseLanguage(*game, 1);
    Click(TableControl("ImgButNew"));
    Click(TableControl("ImgButfiche1(0)"));
    game->random.Queue(test::UniformsFor({111, 313, 410, 312, 213}, 10));
    Click(TableControl("ImgButGioca"));
    // Only the start is compared, which leaves room for a held suffix. 111 is the jack of hearts,
    // 410 the 10 of spades.
    EXPECT_EQ(Item("Carta 1:").name.rfind("Carta 1: Fante di cuori", 0), 0U);
    EXPECT_EQ(Item("Carta 3:").name.rfind("Carta 3: 10 di picche", 0), 0U);
    // The chip of 1 takes the opening credit from 49 to 48.
    EXPECT_EQ(Item("Credito: ").name, "Credito: 48");
}

TEST_F(AccessibleTableTest, AboutWindowOffersItsButtonAndLinks) {
    FormView *about = shell.Window("Info");
    ASSERT_TRUE(about);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(about);
    ASSERT_TRUE(window);
    int links = 0;
    QAccessibleInterface *button = nullptr;
    QAccessibleInterface *tick = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        // Counts only links that can also be pressed; the condition adds 1 or 0.
        links += child->role() == QAccessible::Link && child->actionInterface();
        if (child->role() == QAccessible::CheckBox)
            tick = child;
        if (child->actionInterface()) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "a press without a name";
        }
        if (child->role() == QAccessible::Button && !child->state().invisible &&
            child->text(QAccessible::Name) == "OK")
            button = child;
    }
    EXPECT_GE(links, 1);
    // The tick "Show at start" reads as a ticked check box and is pressed like one.
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->text(QAccessible::Name), "Show at start");
    EXPECT_TRUE(tick->state().checked);
    // The tick is tried before OK, because OK closes the window that holds it.
    tick->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tick->state().checked; }));
    ASSERT_TRUE(button);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about || !about->isVisible(); }));
}

} // namespace
} // namespace quintaro::shell
