// The advisor's panel and the paytable's return, and the key badges on the table: what the
// widgets show against the model, with the advisor ticked through the pop-up menu or the
// settings file.
#include "presentation/advisor.h"
#include "shell_fixture.h"
#include "storage/settings.h"
#include "ui/events.h"
#include "ui/keyboard.h"
#include "window/key_hints.h"
#include "window/model_font.h"

#include <QApplication>
#include <QFontMetrics>

namespace quintaro::shell {
namespace {

std::string StoredAdvisor(const QTemporaryDir &folder) {
    return QtSettingsStore(folder.path().toStdString())
        .Read("quintaro", kSettingsSection, "Advisor", "absent");
}

// Whether every line of the label's caption lies inside the widget, as its font draws it.
bool TextFits(const ControlWidget *widget) {
    const QFontMetrics metrics(ToQFont(widget->Shown().font, widget->font()));
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), widget->size()),
                                              Qt::AlignCenter | Qt::TextWordWrap,
                                              ToDisplayText(widget->Shown().caption));
    return QRect(QPoint(0, 0), widget->size()).contains(needed);
}

TEST_F(ShellTest, TickedAdvisorShowsTheBestHoldFromTheDealToTheDraw) {
    Click(WindowWidget("Info", "Command1"));
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuAdvisor));
    shell.Sync();
    EXPECT_EQ(StoredAdvisor(configFolder), "S");
    Click(TableWidget("ImgButNew"));
    ControlWidget *panel = TableWidget("LblAdvisor");
    EXPECT_FALSE(panel->isVisible()) << "no advice before the deal";

    Click(TableWidget("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Shown().caption, AdviceText(*game));
    EXPECT_EQ(panel->Shown().caption.rfind("HOLD", 0), 0U) << panel->Shown().caption;
    EXPECT_TRUE(TextFits(panel)) << panel->Shown().caption;
    EXPECT_EQ(QApplication::widgetAt(panel->mapToGlobal(panel->rect().center())), panel)
        << "the panel lies under another control";

    // Unticked in the middle of the hand, the panel goes at once; ticked again, it returns.
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuAdvisor));
    shell.Sync();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(StoredAdvisor(configFolder), "N");
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuAdvisor));
    shell.Sync();
    EXPECT_TRUE(panel->isVisible());

    Click(TableWidget("ImgButGioca"));
    EXPECT_NE(game->state.Phase, TablePhase::Holding);
    EXPECT_FALSE(panel->isVisible()) << "the advice stays after the draw";
}

TEST_F(ShellTest, UntickedAdvisorNeverShowsItsPanelOrTheReturn) {
    EXPECT_EQ(StoredAdvisor(configFolder), "absent");
    EXPECT_EQ(game->windows.Find("Info")->Find("LblReturn"), std::nullopt);
    StartNewGame();
    ControlWidget *panel = TableWidget("LblAdvisor");
    Click(TableWidget("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    EXPECT_FALSE(panel->isVisible());
    Click(TableWidget("ImgButGioca"));
    EXPECT_FALSE(panel->isVisible());
}

// Started with the advisor ticked in the settings file, in each language pack.
struct Language {
    const char *index; // the setting's value
    const char *returnCaption;
};

class AdvisorTickedAtStart : public ShellTest, public ::testing::WithParamInterface<Language> {
  protected:
    AdvisorTickedAtStart() {
        settings.Write("quintaro", kSettingsSection, "Advisor", "S");
        settings.Write("quintaro", kSettingsSection, "lingua", GetParam().index);
    }
};

TEST_P(AdvisorTickedAtStart, AboutWindowShowsTheReturnClearOfItsOtherLabels) {
    ControlWidget *payback = WindowWidget("Info", "LblReturn");
    ASSERT_TRUE(payback);
    EXPECT_TRUE(payback->isVisible());
    const std::string &caption = payback->Shown().caption;
    EXPECT_EQ(caption.rfind(GetParam().returnCaption, 0), 0U) << caption;
    EXPECT_EQ(caption.back(), '%');
    EXPECT_TRUE(TextFits(payback)) << caption;
    for (const char *other : {"LblProg", "Labelemail", "LabelSito", "Command1"})
        EXPECT_FALSE(payback->geometry().intersects(WindowWidget("Info", other)->geometry()))
            << other;
}

INSTANTIATE_TEST_SUITE_P(Packs, AdvisorTickedAtStart,
                         ::testing::Values(Language{"0", "Perfect play: "},
                                           Language{"1", "Gioco perfetto: "}));

TEST_F(ShellTest, KeyBadgesFollowTheirControlsAndLetTheMouseThrough) {
    StartNewGame();
    const KeyHints &hints = *shell.Hints();
    const MainForm &m = game->main;
    for (const KeyBinding &binding : KeyBindings(m)) {
        const ControlWidget *widget = shell.Table()->WidgetOf(binding.control);
        const auto badge = hints.BadgeOf(binding.control);
        ASSERT_EQ(badge.has_value(), widget->isVisible()) << binding.hint;
        if (badge) {
            EXPECT_TRUE(widget->RectInWindow().intersects(*badge)) << binding.hint;
        }
    }
    EXPECT_TRUE(hints.BadgeOf(m.ImgButHold[3]));
    EXPECT_FALSE(hints.BadgeOf(m.ImgButRaise1)) << "no double-up game on the table";

    // A press on the badge reaches the hold bar beneath it.
    Click(TableWidget("ImgButGioca"));
    const QRect badge = *hints.BadgeOf(m.ImgButHold[3]);
    QWidget *under = QApplication::widgetAt(shell.Table()->mapToGlobal(badge.center()));
    EXPECT_EQ(under, TableWidget("ImgButHold(3)"));

    // The double button's badge comes and goes with the button.
    for (const bool shown : {true, false}) {
        game->main[m.ImgButRaddSi].visible = shown;
        shell.Sync();
        EXPECT_EQ(hints.BadgeOf(m.ImgButRaddSi).has_value(), shown);
    }
}

} // namespace
} // namespace quintaro::shell
