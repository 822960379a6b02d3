/*
 * Starts a whole game with its windows for a test and gives the tests their shared steps: finding
 * a drawn control by its model key, clicking it, waiting for the table and comparing pixels. A key
 * is turned into an id by the form's Find, and the id into the drawn control by the window that
 * shows it. Clicks return once the shell's timeline has stopped, so a test reads the settled state
 * afterwards.
 */
#include "shell_fixture.h"

#include "artwork/artwork.h"
#include "ui/startup.h"
#include "window/model_font.h"
#include "window/picture_cache.h"

#include <QPainter>
#include <QTest>
#include <utility>

namespace quintaro::shell {

ShellTest::ShellTest() : settings(configFolder.path().toStdString()) {}

void ShellTest::SetUp() {
    StartGame();
    // The About window opens once the table's first frame is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shell.TableOnScreen(); }));
}

void ShellTest::StartGame() {
    InstallFontSubstitutions();
    ProgramInfo info;
    info.folder = info.dataFolder = QUINTARO_GAME_DIR;
    info.exeName = "quintaro";
    info.exePath = info.folder + "/quintaro";
    info.siteHost = "https://www.quintaro-games.example";
    info.contactAddress = "info@quintaro-games.example";
    info.commandLine = commandLine;
    Ports ports{clock, timedSound, settings, boxes, files, desktop, screen};
    // Calling this again replaces the game, so references into the earlier model end here and the
    // shell is attached anew.
    game = std::make_unique<Game>(ports, info, 20240601);
    shell.Attach(*game);
    LoadMain(*game);
    shell.Sync();
}

// An unknown key fails the test here but still returns null, which Click stops at and ShowsPicture
// counts as not shown.
const DrawnControl *ShellTest::TableControl(const std::string &key) {
    const auto id = game->main.Find(key);
    EXPECT_TRUE(id) << key;
    return id ? shell.Table()->ControlOf(*id) : nullptr;
}

const DrawnControl *ShellTest::WindowControl(const std::string &window, const std::string &key) {
    FormView *view = shell.Window(window);
    EXPECT_TRUE(view) << window;
    if (!view)
        return nullptr;
    const auto id = view->ModelForm()->Find(key);
    EXPECT_TRUE(id) << key;
    return id ? view->ControlOf(*id) : nullptr;
}

// The image is in device pixels: a place of 40x20 at ratio 2 gives 80x40. Child widgets are not
// drawn, as the flags leave them out.
QImage Drawn(FormView &view, const QRect &place) {
    const qreal dpr = view.devicePixelRatioF();
    QImage image(place.size() * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    // The overlay is taken off for this one rendering, so that the image holds the controls alone,
    // and is put back afterwards.
    const auto overlay = std::exchange(view.paintOverlay, nullptr);
    view.render(&image, QPoint(), QRegion(place), QWidget::DrawWindowBackground);
    view.paintOverlay = overlay;
    return image;
}

const Control &ShellTest::Model(const std::string &key) {
    return game->main[*game->main.Find(key)];
}

void ShellTest::Click(const DrawnControl *control) {
    ASSERT_TRUE(control);
    QTest::mouseClick(&control->Window(), Qt::LeftButton, {}, control->RectInWindow().center());
    WaitForTable();
}

// Waiting runs the event loop, which lets the timeline advance; it returns at once when nothing is
// playing.
void ShellTest::WaitForTable() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !shell.TimelinePlaying(); }, 60000))
        << "the table never finished showing the move";
}

void ShellTest::StartNewGame() {
    Click(WindowControl("Info", "Command1"));
    Click(TableControl("ImgButNew"));
}

void LetterAsShown(QImage &picture, const DrawnControl &control, int number) {
    if (picture.isNull())
        return;
    // A button's words are lettered over its picture, in the window's own pixels.
    picture.setDevicePixelRatio(control.Window().devicePixelRatioF());
    QPainter painter(&picture);
    artwork::letterPicture(painter, number, picture.deviceIndependentSize(),
                           ToDisplayText(control.Shown().caption));
}

// Builds the picture as it should look, lettering included, and compares it with what the window
// draws at the control's place.
bool ShellTest::ShowsPicture(const DrawnControl *control, int number) {
    if (!control || !control->IsShown())
        return false;
    const QRect place = control->RectInWindow();
    const qreal dpr = control->Window().devicePixelRatioF();
    QImage expected =
        (control->Shown().stretch ? PictureCache::Shared().Stretched(number, place.size(), dpr)
                                  : PictureCache::Shared().Picture(number, dpr))
            .convertToFormat(QImage::Format_ARGB32);
    LetterAsShown(expected, *control, number);
    const QImage shown = Drawn(control->Window(), place);
    if (expected.isNull())
        return false;
    int compared = 0;
    for (int y = 0; y < std::min(shown.height(), expected.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), expected.width()); ++x) {
            const QRgb want = expected.pixel(x, y);
            // The background shows through pixels that are not opaque, so they cannot be compared.
            if (qAlpha(want) < 255)
                continue;
            ++compared;
            if (shown.pixel(x, y) != want)
                return false;
        }
    // A picture without one opaque pixel proves nothing and does not count as shown.
    return compared > 0;
}

} // namespace quintaro::shell
