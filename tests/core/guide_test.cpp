// The guide that comes with the game: the page of the chosen language, opened by "?" and by
// the About window's help link.
#include "table_fixture.h"
#include "ui/about_window.h"
#include "ui/guide.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

// Checks which address the guide opens, using pages placed in the test's file table and a desktop
// that records the addresses instead of showing them. GuideAddress picks the page of the chosen
// language, then the English one, then the build's online address, and FileAddress turns a path
// into an address.
const std::string kGuide = test::kGameFolder + "/Guide/";

TEST(Guide, HelpButtonAndAboutLinkOpenThePageOfTheChosenLanguage) {
    test::Table t;
    t.AddPack("Italiano", "Jacks;Coppia Vestita\r\n");
    t.files.files[kGuide + "English.html"] = "<html></html>";
    t.files.files[kGuide + "italiano.HTML"] = "<html></html>"; // found without regard to case
    t.Start();
    ASSERT_TRUE(t.Press("ImgButHelp"));
    // Changes the language between the two openings, so the button must give the English page and
    // the link the Italian one, in that order.
    ASSERT_TRUE(t.Menu("mnuLanguage(1)"));
    ShowAboutWindow(t.g());
    Form &about = *t.g().windows.Find("Info");
    about.onMouse(*about.Find("LabelSito"), MouseEvent::Click);
    EXPECT_EQ(t.desktop.openedUrls, (std::vector<std::string>{"file:///game/Guide/English.html",
                                                              "file:///game/Guide/italiano.HTML"}));
}

TEST(Guide, PackWithoutPageFallsBackToEnglishThenToTheBuildsOnlineGuide) {
    test::Table t;
    t.AddPack("Zulu", "Jacks;J\r\n");
    t.files.files[kGuide + "English.html"] = "<html></html>";
    t.Start();
    t.Menu("mnuLanguage(1)");
    EXPECT_EQ(GuideAddress(t.g()), "file:///game/Guide/English.html");

    // The page is taken away while the table runs; the next call notices, so the choice is made
    // anew each time.
    t.files.files.erase(kGuide + "English.html");
    EXPECT_EQ(GuideAddress(t.g()), "");
    t.Press("ImgButHelp");
    EXPECT_TRUE(t.desktop.openedUrls.empty()) << "nothing to open, nothing opened";
    t.g().info.onlineGuideUrl = "https://quintaro.invalid/guide/";
    t.Press("ImgButHelp");
    EXPECT_EQ(t.desktop.openedUrls, std::vector<std::string>{"https://quintaro.invalid/guide/"});
}

TEST(Guide, FileAddressesEscapeWhatAnAddressCannotHold) {
    // Unescaped, # would start a fragment and ? a query, and % would read as an escape. The
    // slashes stay, as they separate folders.
    EXPECT_EQ(FileAddress("/opt/my games/100%/a#b?.html"),
              "file:///opt/my%20games/100%25/a%23b%3F.html");
    EXPECT_EQ(FileAddress("/usr/share/quintaro/Guide/Italiano.html"),
              "file:///usr/share/quintaro/Guide/Italiano.html");
    // A letter outside ASCII is escaped byte by byte, here the two UTF-8 bytes of one letter.
    EXPECT_EQ(FileAddress("/g/\xc3\xa8.html"), "file:///g/%C3%A8.html");
}

} // namespace
} // namespace quintaro
