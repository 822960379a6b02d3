// The automatic start entry: written with the program quoted so that real launchers
// (desktop-file-validate, GLib's key-file reader, GLib's GDesktopAppInfo that a session's
// autostart uses) start exactly that program with "S", and nothing once the program is gone;
// removed again; refused for a path that an entry cannot hold.
#include "xdg_autostart.h"

#include <gio/gdesktopappinfo.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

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

    // The groups and keys of the entry as GLib's key-file reader sees them.
    void ReadKeys(std::vector<std::string> &groups, std::vector<std::string> &keys) const {
        GKeyFile *file = g_key_file_new();
        GError *error = nullptr;
        if (g_key_file_load_from_file(file, entry.EntryPath().c_str(), G_KEY_FILE_NONE, &error)) {
            gchar **names = g_key_file_get_groups(file, nullptr);
            for (gchar **name = names; *name; ++name)
                groups.emplace_back(*name);
            g_strfreev(names);
            names = g_key_file_get_keys(file, "Desktop Entry", nullptr, nullptr);
            for (gchar **name = names; name && *name; ++name)
                keys.emplace_back(*name);
            g_strfreev(names);
        } else {
            ADD_FAILURE() << error->message;
            g_error_free(error);
        }
        g_key_file_free(file);
    }

    // What a session of GLib starts from the entry, as its autostart does: the entry loaded
    // by GDesktopAppInfo and launched; the program (a script at that path) writes the
    // arguments it was started with, its own path first.
    std::vector<std::string> Launched() const {
        GDesktopAppInfo *info = g_desktop_app_info_new_from_filename(entry.EntryPath().c_str());
        if (!info)
            return {"<refused by GLib's loader>"};
        GPid pid = 0;
        GError *error = nullptr;
        const gboolean launched = g_desktop_app_info_launch_uris_as_manager(
            info, nullptr, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
            [](GDesktopAppInfo *, GPid started, gpointer into) {
                *static_cast<GPid *>(into) = started;
            },
            &pid, &error);
        g_object_unref(info);
        if (!launched) {
            const std::string why = error->message;
            g_error_free(error);
            return {"<not launched: " + why + ">"};
        }
        waitpid(pid, nullptr, 0);
        std::ifstream in(home / "launched", std::ios::binary);
        std::vector<std::string> argv;
        for (std::string word; std::getline(in, word, '\0');)
            argv.push_back(word);
        fs::remove(home / "launched");
        return argv;
    }

    // An executable at path that records how it was started.
    void MakeProgram(const fs::path &path) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > \"$QUINTARO_LAUNCHED\"\n";
        fs::permissions(path, fs::perms::owner_all);
    }

    fs::path home;
    XdgAutostart entry{"quintaro", "games.quintaro.Quintaro"};
};

TEST_F(AutostartEntry, LaunchersStartExactlyTheProgramWhateverItsPath) {
    ::setenv("QUINTARO_LAUNCHED", (home / "launched").c_str(), 1);
    for (const std::string name : {"/opt/quintaro/quintaro", "/games/my games/quintaro", "/x/\"q\"",
                                   "/x/$HOME`id`", "/x/a\\b\\", "/x/100%/quintaro", "/x/%%u %f/q%",
                                   "/x/a\nExec=/bin/evil\n/quintaro", "/x/tab\there", "/x/cr\r\r/q",
                                   "/x/gi\xC3\xB2\xE2\x82\xAC/q", "/x/ 'single' ;|&<>*?#()~/q"}) {
        const std::string program = (home / "programs").string() + name;
        MakeProgram(program);
        ASSERT_TRUE(entry.Write(program, "S", "Quintaro")) << program;
        EXPECT_EQ(Launched(), (std::vector<std::string>{program, "S"})) << Text();
        std::vector<std::string> groups, keys;
        ReadKeys(groups, keys);
        EXPECT_EQ(groups, std::vector<std::string>{"Desktop Entry"}) << Text();
        EXPECT_EQ(keys, (std::vector<std::string>{"Type", "Name", "TryExec", "Exec", "Icon",
                                                  "X-GNOME-Autostart-enabled"}))
            << Text();
        const std::string validate =
            "desktop-file-validate '" + entry.EntryPath() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(validate.c_str()), 0) << Text();
        // With the program gone, as after its package is removed, the session starts nothing.
        fs::remove(program);
        EXPECT_EQ(Launched(), std::vector<std::string>{"<refused by GLib's loader>"}) << Text();
    }
}

TEST_F(AutostartEntry, APathAnEntryCannotHoldIsRefusedAndNothingIsWritten) {
    for (const std::string program : {"/x/\x01q", "/x/\x7Fq", "/x/\xFFq", "/x/\xC3q",
                                      "/x/\xED\xA0\x80q", "/x/\xF4\x90\x80\x80q"}) {
        EXPECT_FALSE(QuoteExecArgument(program));
        EXPECT_FALSE(entry.Write(program, "S", "Quintaro"));
        EXPECT_FALSE(fs::exists(entry.EntryPath()));
    }
    // A "%" is started through env, which would take a path with "=" for a variable.
    EXPECT_FALSE(entry.Write("/x/a=b%/quintaro", "S", "Quintaro"));
    EXPECT_FALSE(fs::exists(entry.EntryPath()));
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
