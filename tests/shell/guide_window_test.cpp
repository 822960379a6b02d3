// The guide that comes with the game, shown in a window of the game's own where no browser
// starts, unless the page is far larger than a guide page.
#include "platform/qt_desktop.h"
#include "ui/guide.h"
#include "window/table_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quintaro::shell {
namespace {

const auto kNoBrowser = [](const QUrl &) { return false; };

TEST(GuideWindow, EachPackPageOpensInAWindowOfItsOwnWhenNoBrowserStarts) {
    const struct {
        const char *page;
        const char *title;
        const char *rule; // the Up and Down rule for equal ranks
    } pages[] = {
        {"English", "Quintaro: how to play", "of the same rank as the last one loses"},
        {"Italiano", "Quintaro: come si gioca", "dello stesso valore dell'ultima fa perdere"},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.page);
        TableShell shell;
        QtDesktop desktop(shell, "quintaro-test", {}, kNoBrowser);
        const std::string path = std::string(QUINTARO_GAME_DIR) + "/Guide/" + p.page + ".html";
        ASSERT_TRUE(desktop.OpenUrl(FileAddress(path)));
        ASSERT_NE(desktop.GuideWindow(), nullptr);
        EXPECT_TRUE(desktop.GuideWindow()->isVisible());
        EXPECT_EQ(desktop.GuideWindow()->windowTitle(), p.title);
        EXPECT_TRUE(desktop.GuideWindow()->toPlainText().simplified().contains(p.rule));
    }
}

TEST(GuideWindow, PageInAFolderWithBlanksOpensAndAddressesOnTheWebAreNotShownInIt) {
    QTemporaryDir folder;
    const QString copy = folder.filePath("my games/Guide.html");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("my games")));
    ASSERT_TRUE(QFile::copy(QUINTARO_GAME_DIR "/Guide/English.html", copy));
    TableShell shell;
    QtDesktop desktop(shell, "quintaro-test", {}, kNoBrowser);
    EXPECT_FALSE(desktop.OpenUrl("https://quintaro.invalid/Guide/index.htm"));
    EXPECT_FALSE(desktop.OpenUrl(FileAddress(folder.filePath("missing.html").toStdString())));
    EXPECT_EQ(desktop.GuideWindow(), nullptr);
    ASSERT_TRUE(desktop.OpenUrl(FileAddress(copy.toStdString())));
    EXPECT_EQ(desktop.GuideWindow()->windowTitle(), "Quintaro: how to play");
}

// A page far larger than any guide page (here sparse, past the bound) is not shown: the window
// would read it all.
TEST(GuideWindow, APageFarTooLargeIsNotShown) {
    QTemporaryDir folder;
    const QString page = folder.filePath("Guide.html");
    ASSERT_TRUE(QFile::copy(QUINTARO_GAME_DIR "/Guide/English.html", page));
    ASSERT_TRUE(QFile::resize(page, qint64{2} << 20));
    TableShell shell;
    QtDesktop desktop(shell, "quintaro-test", {}, kNoBrowser);
    EXPECT_FALSE(desktop.OpenUrl(FileAddress(page.toStdString())));
    EXPECT_EQ(desktop.GuideWindow(), nullptr);
}

} // namespace
} // namespace quintaro::shell
