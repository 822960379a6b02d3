// The automatic start entry: written with the program quoted so that real launcher parsers
// (desktop-file-validate, GLib's key-file reader and argument splitter) start exactly that
// program with "S"; removed again; refused for a path that an entry cannot hold.
#include "xdg_autostart.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace quintaro {
namespace {

namespace fs = std::filesystem;

class AutostartEntry : public testing::Test {
  protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("quintaro-xdg-" + std::to_string(::getpid()));
        fs::remove_all(home);
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(home); }

    std::string Text() const {
        std::ifstream in(entry.EntryPath());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The program and arguments that a GLib launcher reads from the entry: the key file's
    // string escapes, then the field codes (%% is a %), then the quoting of the Exec line.
    std::vector<std::string> LaunchedCommand(std::vector<std::string> &groups,
                                             std::vector<std::string> &keys) const {
        GKeyFile *file = g_key_file_new();
        GError *error = nullptr;
        std::vector<std::string> argv;
        if (g_key_file_load_from_file(file, entry.EntryPath().c_str(), G_KEY_FILE_NONE, &error)) {
            gchar **names = g_key_file_get_groups(file, nullptr);
            for (gchar **name = names; *name; ++name)
                groups.emplace_back(*name);
            g_strfreev(names);
            names = g_key_file_get_keys(file, "Desktop Entry", nullptr, nullptr);
            for (gchar **name = names; name && *name; ++name)
                keys.emplace_back(*name);
            g_strfreev(names);
            gchar *exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
            std::string expanded;
            for (const char *c = exec; c && *c; ++c) {
                expanded += *c;
                if (*c == '%' && c[1] == '%')
                    ++c;
            }
            g_free(exec);
            gint argc = 0;
            gchar **words = nullptr;
            if (g_shell_parse_argv(expanded.c_str(), &argc, &words, nullptr)) {
                argv.assign(words, words + argc);
                g_strfreev(words);
            }
        } else {
            ADD_FAILURE() << error->message;
            g_error_free(error);
        }
        g_key_file_free(file);
        return argv;
    }

    fs::path home;
    XdgAutostart entry{"quintaro", "games.quintaro.Quintaro"};
};

TEST_F(AutostartEntry, LaunchersStartExactlyTheProgramWhateverItsPath) {
    for (const std::string program :
         {"/opt/quintaro/quintaro", "/games/my games/quintaro", "/x/\"q\"", "/x/$HOME`id`",
          "/x/a\\b\\", "/x/100%/quintaro", "/x/a\nExec=/bin/evil\n/quintaro", "/x/tab\there",
          "/x/cr\r\r/q", "/x/gi\xC3\xB2\xE2\x82\xAC/q", "/x/ 'single' ;|&<>*?#()~/q"}) {
        ASSERT_TRUE(entry.Write(program, "S", "Quintaro")) << program;
        std::vector<std::string> groups, keys;
        EXPECT_EQ(LaunchedCommand(groups, keys), (std::vector<std::string>{program, "S"}))
            << Text();
        EXPECT_EQ(groups, std::vector<std::string>{"Desktop Entry"}) << Text();
        EXPECT_EQ(keys, (std::vector<std::string>{"Type", "Name", "Exec", "Icon",
                                                  "X-GNOME-Autostart-enabled"}))
            << Text();
        const std::string validate =
            "desktop-file-validate '" + entry.EntryPath() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(validate.c_str()), 0) << Text();
    }
}

TEST_F(AutostartEntry, APathAnEntryCannotHoldIsRefusedAndNothingIsWritten) {
    for (const std::string program : {"/x/\x01q", "/x/\x7Fq", "/x/\xFFq", "/x/\xC3q",
                                      "/x/\xED\xA0\x80q", "/x/\xF4\x90\x80\x80q"}) {
        EXPECT_FALSE(QuoteExecArgument(program));
        EXPECT_FALSE(entry.Write(program, "S", "Quintaro"));
        EXPECT_FALSE(fs::exists(entry.EntryPath()));
    }
}

TEST_F(AutostartEntry, WrittenAndRemoved) {
    ASSERT_EQ(entry.EntryPath(), (home / "autostart" / "quintaro.desktop").string());
    ASSERT_TRUE(entry.Write("/games/my games/quintaro", "S", "Quintaro"));
    EXPECT_NE(Text().find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    EXPECT_NE(Text().find("Exec=\"/games/my games/quintaro\" S\n"), std::string::npos);
    EXPECT_NE(Text().find("\nIcon=games.quintaro.Quintaro\n"), std::string::npos);
    EXPECT_TRUE(entry.Remove());
    EXPECT_FALSE(fs::exists(entry.EntryPath()));
    EXPECT_TRUE(entry.Remove()); // removing what is not there changes nothing
}

} // namespace
} // namespace quintaro
