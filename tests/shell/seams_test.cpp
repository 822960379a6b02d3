// The table at 125, 150 and 175 %: what the screen shows after a hand played, painted part by
// part as things change, is the table as painted whole. No line or speck of an earlier picture
// stays behind on the felt or the wood.
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

namespace quintaro::shell {
namespace {

// The window's pixels as the screen holds them.
QImage OnScreen(QWidget &window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel shows something else: lettering painted under another clip may come out a
// shade apart, a line left of an earlier picture does not.
bool Unlike(QRgb a, QRgb b) {
    constexpr int kShade = 12;
    return std::abs(qRed(a) - qRed(b)) > kShade || std::abs(qGreen(a) - qGreen(b)) > kShade ||
           std::abs(qBlue(a) - qBlue(b)) > kShade;
}

// The pixels where two pictures differ, as "x,y" of the first few.
std::string Differences(const QImage &a, const QImage &b, int &count) {
    std::string first;
    count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (Unlike(a.pixel(x, y), b.pixel(x, y)) && ++count <= 8)
                first += " " + std::to_string(x) + "," + std::to_string(y);
    return first;
}

TEST_F(ShellTest, NoSeamsAtAnyScale) {
    StartNewGame();
    FormView *table = shell.Table();
    for (const qreal scale : {1.25, 1.5, 1.75}) {
        table->resize(qRound(640 * scale), qRound(480 * scale));
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->Scale() == scale; }));
        for (const char *press : {"ImgButfiche1(0)", "ImgButfiche1(11)", "ImgButGioca",
                                  "ImgButHold(2)", "ImgButCarta(4)", "ImgButGioca"})
            if (const DrawnControl *control = TableControl(press); control && control->IsShown())
                Click(control);
        if (TableControl("ImgButRaddNo")->Shown().enabled)
            Click(TableControl("ImgButRaddNo"));
        // What is still to be painted is painted, part by part as the window asked for it.
        QCoreApplication::sendPostedEvents(table, QEvent::UpdateRequest);
        const QImage screen = OnScreen(*table);
        const QImage whole = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), whole.size());
        int count = 0;
        const std::string where = Differences(screen, whole, count);
        EXPECT_EQ(count, 0) << "at " << scale * 100 << " %:" << where;
    }
}

} // namespace
} // namespace quintaro::shell
