// The guide that comes with the game, shown in a window of the game's own where no browser
// starts, unless the page is far larger than a guide page.
#include "platform/qt_desktop.h"
#include "ui/guide.h"
#include "window/table_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace quintaro::shell {
namespace {

const auto kNoBrowser = [](const QUrl &, const std::function<void(bool)> &) { return false; };

// xdg-open replaced by a script on PATH that exits with status, after writing its argument to
// the file "asked" beside it.
class FakeXdgOpen {
  public:
    explicit FakeXdgOpen(int status) : path_(qgetenv("PATH")) {
        QFile script(folder_.filePath("xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf %s \"$1\" > '%1'\nexit %2\n")
                         .arg(Asked(), QString::number(status))
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder_.path().toUtf8());
    }
    ~FakeXdgOpen() { qputenv("PATH", path_); }
    QString Asked() const { return folder_.filePath("asked"); }

  private:
    QTemporaryDir folder_;
    QByteArray path_;
};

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
        QTest::keyClick(desktop.GuideWindow(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.GuideWindow()->isVisible(); }))
            << "Esc closes the guide";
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

// xdg-open has opened an address only when it exits with 0: with 3 ("no method available")
// the guide opens in the game's own window.
TEST(GuideWindow, OpensInTheGamesWindowWhenTheDesktopsOpenerFails) {
    const std::string page = QUINTARO_GAME_DIR "/Guide/English.html";
    for (const int status : {3, 4}) {
        FakeXdgOpen opener(status);
        TableShell shell;
        QtDesktop desktop(shell, "quintaro-test");
        ASSERT_TRUE(desktop.OpenUrl(FileAddress(page)));
        QTRY_VERIFY(desktop.GuideWindow() != nullptr);
        EXPECT_EQ(desktop.GuideWindow()->windowTitle(), "Quintaro: how to play");
        QFile asked(opener.Asked());
        ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
        EXPECT_EQ(QUrl(QString::fromUtf8(asked.readAll())).toLocalFile().toStdString(), page);
    }
}

TEST(GuideWindow, TheDesktopsOpenerCountsOnlyWhenItSucceeds) {
    const QUrl address("https://quintaro.invalid/Guide/index.htm");
    for (const auto &[status, expected] : {std::pair{0, true}, {3, false}}) {
        FakeXdgOpen opener(status);
        QObject owner;
        std::optional<bool> opened;
        ASSERT_TRUE(XdgOpen(&owner, address, [&opened](bool result) { opened = result; }));
        QTRY_VERIFY(opened.has_value());
        EXPECT_EQ(*opened, expected) << status;
    }
    // A web address that the opener fails to open is told to the player.
    {
        FakeXdgOpen opener(3);
        TableShell shell;
        QtDesktop desktop(shell, "quintaro-test");
        bool told = false;
        desktop.noBrowser = [&told] { told = true; };
        EXPECT_TRUE(desktop.OpenUrl(address.toString().toStdString()));
        QTRY_VERIFY(told);
        EXPECT_EQ(desktop.GuideWindow(), nullptr);
    }
    // Without any xdg-open nothing starts, and the web address is not taken as opened.
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    QObject owner;
    EXPECT_FALSE(XdgOpen(&owner, address, [](bool) { ADD_FAILURE() << "nothing started"; }));
    TableShell shell;
    EXPECT_FALSE(QtDesktop(shell, "quintaro-test").OpenUrl(address.toString().toStdString()));
    qputenv("PATH", path);
}

} // namespace
} // namespace quintaro::shell
