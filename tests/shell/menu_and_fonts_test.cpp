// The pop-up menu built from the model, and the faces that stand for the designed fonts.
#include "presentation/main_form.h"
#include "window/model_font.h"
#include "window/popup_menu.h"

#include <QFontInfo>
#include <QMenu>
#include <gtest/gtest.h>

namespace quintaro::shell {
namespace {

QAction *ActionOf(const QMenu &menu, ControlId id) {
    for (QAction *action : menu.actions()) {
        if (action->data().isValid() && action->data().toInt() == id)
            return action;
        if (action->menu())
            if (QAction *inner = ActionOf(*action->menu(), id))
                return inner;
    }
    return nullptr;
}

QMenu *SubmenuNamed(const QMenu &menu, const std::string &caption) {
    for (QAction *action : menu.actions())
        if (action->menu() && action->text().toStdString() == caption)
            return action->menu();
    return nullptr;
}

TEST(PopupMenu, FollowsTheModelsItemsTicksAndVisibility) {
    MainForm m;
    m[m.mnuHeartbeat].checked = m[m.mnuUpAndDown].checked = true;
    m[m.mnuLanguage[0]].caption = "English";
    m[m.mnuLanguage[1]].caption = "Italiano";
    m[m.mnuLanguage[1]].visible = true;
    m[m.mnuLanguage[1]].checked = true;
    m[m.mnuUpgrade].visible = false;

    QMenu menu;
    FillMenu(menu, m);
    QMenu *games = SubmenuNamed(menu, m[m.mnuGames].caption);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->actions().size(), 3);
    EXPECT_TRUE(ActionOf(*games, m.mnuHeartbeat)->isChecked());
    EXPECT_FALSE(ActionOf(*games, m.mnuRedAndBlack)->isChecked());
    EXPECT_TRUE(ActionOf(*games, m.mnuUpAndDown)->isChecked());

    QMenu *languages = SubmenuNamed(menu, m[m.mnuLanguages].caption);
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages->actions().size(), 2); // the 18 hidden slots are left out
    EXPECT_TRUE(ActionOf(*languages, m.mnuLanguage[1])->isChecked());

    EXPECT_EQ(ActionOf(menu, m.mnuUpgrade), nullptr);
    ASSERT_TRUE(ActionOf(menu, m.mnuClose));
    EXPECT_EQ(ActionOf(menu, m.mnuClose)->text().toStdString(), m[m.mnuClose].caption);
    int separators = 0;
    for (QAction *action : menu.actions())
        separators += action->isSeparator();
    EXPECT_EQ(separators, 5);
}

// The menu opens at the pointer unless it would cover the message being read; then it opens to
// the message's left, on the same rows.
TEST(PopupMenu, OpensClearOfTheMessage) {
    const QRect message(500, 0, 200, 180);
    const QSize menu(160, 300);
    struct Case {
        QPoint pointer;
        QRect keepClear;
        QPoint place;
    };
    for (const Case &c : {Case{{550, 425}, {}, {550, 425}},      // no message shown
                          Case{{720, 100}, message, {720, 100}}, // right of the message
                          Case{{300, 425}, message, {300, 425}}, // left of it already
                          Case{{550, 425}, message, {340, 425}}, // below it: moved up over it
                          Case{{450, 50}, message, {340, 50}}})  // reaching into it
        EXPECT_EQ(MenuPlace(c.pointer, menu, c.keepClear), c.place)
            << c.pointer.x() << "," << c.pointer.y();
}

TEST(ModelFont, DesignedFacesResolveToInstalledFreeFaces) {
    InstallFontSubstitutions();
    const struct {
        Font font;
        const char *face;
        int pixels;
    } cases[] = {
        {{"Comic Sans MS", 15.75, true}, "Comic Neue", 21},
        {{"Arial", 9.75, true}, "Liberation Sans", 13},
    };
    for (const auto &c : cases) {
        const QFont font = ToQFont(c.font, QFont());
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), c.face)
            << c.font.face << " has no installed stand-in";
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.font.face;
        EXPECT_TRUE(info.bold());
    }
}

TEST(ModelFont, CarriageReturnsBreakLines) {
    EXPECT_EQ(ToDisplayText("You win!\rDouble?").toStdString(), "You win!\nDouble?");
    EXPECT_EQ(ToDisplayText("a\r\nb").toStdString(), "a\nb");
}

} // namespace
} // namespace quintaro::shell
