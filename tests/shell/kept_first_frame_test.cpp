// The table's first frame kept from an earlier start: named for all that the frame shows, shown
// as it is until the table is drawn for real, and taken from the table's first full paint.
#include "shell_fixture.h"
#include "window/first_frame_picture.h"

#include <QTest>
#include <functional>

namespace quintaro::shell {
namespace {

TEST(FirstFramePicture, NameChangesWithAnythingTheFrameShows) {
    Form form("Main");
    form.width = 9600;
    form.height = 7200;
    Control label = MakeControl(ControlKind::Label, "LblMsg", -1, 120, 240, 2400, 360);
    label.caption = "PLACE YOUR BET";
    form.Add(label);
    form.Add(MakeControl(ControlKind::Image, "ImgButGioca", -1, 8000, 6000, 900, 900));
    const QString name = FirstFramePictureName(form, QSize(640, 480), 1);
    EXPECT_EQ(name, FirstFramePictureName(form, QSize(640, 480), 1)) << "the same frame";

    const std::vector<std::pair<const char *, std::function<void(Form &)>>> changes = {
        {"caption", [](Form &f) { f[0].caption = "PLACE YOUR BETS"; }},
        {"visibility", [](Form &f) { f[1].visible = false; }},
        {"picture", [](Form &f) { f[1].picture = 7; }},
        {"place", [](Form &f) { f[1].left += 15; }},
        {"text colour", [](Form &f) { f[0].colour = 0x00FFFF; }},
        {"font", [](Form &f) { f[0].font.bold = true; }},
        {"drawing order", [](Form &f) { f.BringToFront(0); }},
        {"background", [](Form &f) { f.background = 3; }},
    };
    for (const auto &[what, change] : changes) {
        Form changed = form;
        change(changed);
        EXPECT_NE(FirstFramePictureName(changed, QSize(640, 480), 1), name) << what;
    }
    EXPECT_NE(FirstFramePictureName(form, QSize(800, 600), 1), name) << "window size";
    EXPECT_NE(FirstFramePictureName(form, QSize(640, 480), 2), name) << "pixel ratio";
    Form tipped = form;
    tipped[1].toolTip = "Deal";
    EXPECT_EQ(FirstFramePictureName(tipped, QSize(640, 480), 1), name) << "a tooltip is not drawn";
}

// The kept frame stands for the table exactly: a click on it does nothing, and the table drawn
// for real after it is the picture a first full paint captures.
TEST_F(ShellTest, AKeptFrameShowsAsItIsAndTakesNoClickUntilTheTableIsDrawn) {
    Click(WindowControl("Info", "Command1"));
    FormView &table = *shell.Table();
    const QImage drawn = table.grab().toImage();

    table.CaptureNextFrame();
    table.repaint();
    const std::optional<QImage> captured = table.TakeCapturedFrame();
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->convertToFormat(drawn.format()), drawn);
    // A capture kept under the table's name no longer stands for it once the table changed.
    table.CaptureNextFrame();
    table.repaint();
    Control &button = game->main[*game->main.Find("ImgButNew")];
    button.enabled = !button.enabled;
    shell.Sync();
    EXPECT_FALSE(table.TakeCapturedFrame()) << "a frame of a table since changed";
    button.enabled = !button.enabled;
    shell.Sync();
    table.repaint();

    QImage kept(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    kept.setDevicePixelRatio(drawn.devicePixelRatio());
    kept.fill(Qt::darkMagenta);
    table.ShowKeptFrame(kept);
    table.repaint();
    EXPECT_EQ(table.grab().toImage().convertToFormat(kept.format()), kept);
    const TablePhase before = game->state.Phase;
    const QPoint newGame = TableControl("ImgButNew")->RectInWindow().center();
    QTest::mousePress(&table, Qt::LeftButton, {}, newGame);
    QTest::mouseRelease(&table, Qt::LeftButton, {}, newGame);
    QCoreApplication::processEvents();
    EXPECT_EQ(game->state.Phase, before) << "the picture took the click";

    table.DropKeptFrame();
    table.repaint();
    EXPECT_EQ(table.grab().toImage(), drawn);
}

} // namespace
} // namespace quintaro::shell
