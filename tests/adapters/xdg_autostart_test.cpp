// The automatic start entry: written with the program quoted, removed again.
#include "xdg_autostart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quintaro {
namespace {

namespace fs = std::filesystem;

TEST(ExecQuoting, ReservedCharactersAreEscapedForTheExecLine) {
    const struct {
        const char *program;
        const char *quoted;
    } cases[] = {
        {"/opt/quintaro/quintaro", R"("/opt/quintaro/quintaro")"},
        {"/home/a b/quintaro", R"("/home/a b/quintaro")"},
        {"/x/\"q\"", R"("/x/\\"q\\"")"},
        {"/x/$HOME`", R"("/x/\\$HOME\\`")"},
        {"/x/a\\b", R"("/x/a\\\\b")"},
        {"/x/100%", R"("/x/100%%")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuoteExecArgument(c.program), c.quoted) << c.program;
}

TEST(Autostart, EntryIsWrittenAndRemoved) {
    const fs::path home =
        fs::temp_directory_path() / ("quintaro-xdg-" + std::to_string(::getpid()));
    fs::remove_all(home);
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    XdgAutostart entry("quintaro", "games.quintaro.Quintaro");
    ASSERT_EQ(entry.EntryPath(), (home / "autostart" / "quintaro.desktop").string());
    ASSERT_TRUE(entry.Write("/games/my games/quintaro", "S", "Quintaro"));
    std::ifstream in(entry.EntryPath());
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Exec=\"/games/my games/quintaro\" S\n"), std::string::npos);
    EXPECT_NE(text.str().find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    EXPECT_NE(text.str().find("\nIcon=games.quintaro.Quintaro\n"), std::string::npos);
    EXPECT_TRUE(entry.Remove());
    EXPECT_FALSE(fs::exists(entry.EntryPath()));
    EXPECT_TRUE(entry.Remove()); // removing what is not there changes nothing
    fs::remove_all(home);
}

} // namespace
} // namespace quintaro
