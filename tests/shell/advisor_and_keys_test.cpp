// The advisor's panel and the paytable's return, and the key badges on the table: what the
// widgets show against the model, with the advisor ticked through the pop-up menu or the
// settings file.
#include "presentation/advisor.h"
#include "presentation/table_controls.h"
#include "shell_fixture.h"
#include "storage/settings.h"
#include "ui/events.h"
#include "ui/keyboard.h"
#include "window/key_hints.h"
#include "window/model_font.h"
#include "window/table_keys.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QKeySequence>
#include <QTest>
#include <cstdio>

namespace quintaro::shell {
namespace {

std::string StoredAdvisor(const QTemporaryDir &folder) {
    return QtSettingsStore(folder.path().toStdString())
        .Read("quintaro", kSettingsSection, "Advisor", "absent");
}

// Whether every line of the label's caption lies inside the control, as its font draws it.
bool TextFits(const DrawnControl *label) {
    const QFontMetrics metrics(ToQFont(label->Shown().font, label->Window().font()));
    const QRect box(QPoint(0, 0), label->RectInWindow().size());
    const QRect needed = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap,
                                              ToDisplayText(label->Shown().caption));
    return box.contains(needed);
}

TEST_F(ShellTest, TickedAdvisorShowsTheBestHoldFromTheDealToTheDraw) {
    Click(WindowControl("Info", "Command1"));
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuAdvisor));
    shell.Sync();
    EXPECT_EQ(StoredAdvisor(configFolder), "S");
    Click(TableControl("ImgButNew"));
    const DrawnControl *panel = TableControl("LblAdvisor");
    EXPECT_FALSE(panel->IsShown()) << "no advice before the deal";

    Click(TableControl("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Shown().caption, AdviceText(*game));
    EXPECT_EQ(panel->Shown().caption.rfind("HOLD", 0), 0U) << panel->Shown().caption;
    EXPECT_TRUE(TextFits(panel)) << panel->Shown().caption;
    EXPECT_EQ(shell.Table()->ControlAt(panel->RectInWindow().center()), panel->Id())
        << "the panel lies under another control";

    // Unticked in the middle of the hand, the panel goes at once; ticked again, it returns.
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuAdvisor));
    shell.Sync();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(StoredAdvisor(configFolder), "N");
    ASSERT_TRUE(ChooseMenuItem(*game, game->main.mnuAdvisor));
    shell.Sync();
    EXPECT_TRUE(panel->IsShown());

    // A click on the panel lists the holds ranked, the player's own marked.
    Click(panel);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        const FormView *ranked = shell.Window("FrmHolds");
        return ranked && ranked->isVisible();
    }));
    const DrawnControl *best = WindowControl("FrmHolds", "LblHold(0)");
    ASSERT_TRUE(best && best->IsShown());
    EXPECT_EQ(best->Shown().caption.rfind("1.  ", 0), 0U) << best->Shown().caption;
    QDir().mkpath(SCREENSHOT_DIR);
    const QString path = QStringLiteral(SCREENSHOT_DIR "/ranked-holds.png");
    ASSERT_TRUE(shell.Window("FrmHolds")->grab().save(path));
    std::printf("screenshot: %s\n", qPrintable(path));

    Click(TableControl("ImgButGioca"));
    EXPECT_NE(game->state.Phase, TablePhase::Holding);
    EXPECT_FALSE(panel->IsShown()) << "the advice stays after the draw";
}

TEST_F(ShellTest, UntickedAdvisorNeverShowsItsPanelOrTheReturn) {
    EXPECT_EQ(StoredAdvisor(configFolder), "absent");
    EXPECT_EQ(game->windows.Find("Info")->Find("LblReturn"), std::nullopt);
    StartNewGame();
    const DrawnControl *panel = TableControl("LblAdvisor");
    Click(TableControl("ImgButGioca"));
    ASSERT_EQ(game->state.Phase, TablePhase::Holding);
    EXPECT_FALSE(panel->IsShown());
    Click(TableControl("ImgButGioca"));
    EXPECT_FALSE(panel->IsShown());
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
    const DrawnControl *payback = WindowControl("Info", "LblReturn");
    ASSERT_TRUE(payback);
    EXPECT_TRUE(payback->IsShown());
    const std::string &caption = payback->Shown().caption;
    EXPECT_EQ(caption.rfind(GetParam().returnCaption, 0), 0U) << caption;
    EXPECT_EQ(caption.back(), '%');
    EXPECT_TRUE(TextFits(payback)) << caption;
    for (const char *other : {"LblProg", "Labelemail", "LabelSito", "Command1"})
        EXPECT_FALSE(
            payback->RectInWindow().intersects(WindowControl("Info", other)->RectInWindow()))
            << other;
}

INSTANTIATE_TEST_SUITE_P(Packs, AdvisorTickedAtStart,
                         ::testing::Values(Language{"0", "Perfect play: "},
                                           Language{"1", "Gioco perfetto: "}));

// The table of controls names its keys as Qt writes them: a name Qt reads otherwise is a key
// that no press reaches.
TEST(TableKeys, EveryKeyOfTheTableIsAKeyQtNamesTheSame) {
    EXPECT_EQ(KeyName(Qt::Key_Return), "Return");
    for (const TableControlRow &row : TableControls()) {
        for (const QString &name :
             QString(row.keys ? row.keys : "").split(' ', Qt::SkipEmptyParts)) {
            const QKeySequence key = QKeySequence::fromString(name, QKeySequence::PortableText);
            ASSERT_EQ(key.count(), 1) << name.toStdString();
            EXPECT_EQ(KeyName(key[0].key()), name.toStdString()) << row.name;
        }
    }
}

TEST_F(ShellTest, KeyBadgesFollowTheirControlsAndLetTheMouseThrough) {
    StartNewGame();
    // The message of the new game lies over the buttons beside the paytable, badges and all,
    // until it goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TableControl("ImgMsg")->IsShown(); }, 15000));
    const KeyHints &hints = *shell.Hints();
    const MainForm &m = game->main;
    for (const KeyBinding &binding : KeyBindings(m)) {
        const DrawnControl *control = shell.Table()->ControlOf(binding.control);
        const auto badge = hints.BadgeOf(binding.control);
        ASSERT_EQ(badge.has_value(), control->IsShown()) << binding.hint;
        if (badge) {
            EXPECT_TRUE(control->RectInWindow().intersects(*badge)) << binding.hint;
        }
    }
    EXPECT_TRUE(hints.BadgeOf(m.holds[3]));
    EXPECT_FALSE(hints.BadgeOf(m.guessFirst)) << "no double-up game on the table";

    // A press on the badge reaches the hold bar beneath it.
    Click(TableControl("ImgButGioca"));
    const QRect badge = *hints.BadgeOf(m.holds[3]);
    EXPECT_EQ(QApplication::widgetAt(shell.Table()->mapToGlobal(badge.center())), shell.Table());
    EXPECT_EQ(shell.Table()->ControlAt(badge.center()), m.holds[3]);

    // The double button's badge comes and goes with the button.
    for (const bool shown : {true, false}) {
        game->main[m.doubleUp].visible = shown;
        shell.Sync();
        EXPECT_EQ(hints.BadgeOf(m.doubleUp).has_value(), shown);
    }
}

} // namespace
} // namespace quintaro::shell
