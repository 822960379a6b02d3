// Where the game's files go, as the base-directory rules have it: an XDG variable that is an
// absolute path, else the folder inside HOME; a relative or empty value counts as unset, and
// without a usable home a folder is unknown, so nothing is written there.
#include "user_folders.h"
#include "xdg_autostart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace quintaro {
namespace {

constexpr const char *kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                      "XDG_RUNTIME_DIR"};

// Sets the variables given (a null value unsets one) and unsets the others, for one test.
class Environment : public testing::Test {
  protected:
    void SetUp() override {
        for (const char *name : kVariables)
            if (const char *value = std::getenv(name))
                saved_[name] = value;
    }
    void TearDown() override {
        for (const char *name : kVariables)
            if (saved_.contains(name))
                setenv(name, saved_[name].c_str(), 1);
            else
                unsetenv(name);
    }
    static void Set(const std::map<std::string, const char *> &values) {
        for (const char *name : kVariables) {
            const auto given = values.find(name);
            if (given != values.end() && given->second)
                setenv(name, given->second, 1);
            else
                unsetenv(name);
        }
    }

  private:
    std::map<std::string, std::string> saved_;
};

TEST_F(Environment, FoldersFollowTheBaseDirectoryRules) {
    const struct {
        std::map<std::string, const char *> set;
        const char *config, *data, *cache, *probe;
    } cases[] = {
        {{{"HOME", "/h"}}, "/h/.config", "/h/.local/share", "/h/.cache", "/h/.cache/quintaro"},
        {{{"HOME", "/h"},
          {"XDG_CONFIG_HOME", "rel"},
          {"XDG_DATA_HOME", "./d"},
          {"XDG_CACHE_HOME", ""},
          {"XDG_RUNTIME_DIR", "run"}},
         "/h/.config",
         "/h/.local/share",
         "/h/.cache",
         "/h/.cache/quintaro"},
        {{{"HOME", "/h"},
          {"XDG_CONFIG_HOME", "/c"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_CACHE_HOME", "/k"},
          {"XDG_RUNTIME_DIR", "/r"}},
         "/c",
         "/d",
         "/k",
         "/r/quintaro"},
        {{}, "", "", "", ""},
        {{{"HOME", ""}}, "", "", "", ""},
        {{{"HOME", "home"}, {"XDG_CONFIG_HOME", "config"}}, "", "", "", ""},
        {{{"XDG_CONFIG_HOME", "/c"}, {"XDG_RUNTIME_DIR", "/r"}}, "/c", "", "", "/r/quintaro"},
    };
    for (const auto &c : cases) {
        Set(c.set);
        SCOPED_TRACE(std::string("HOME=") + (std::getenv("HOME") ? std::getenv("HOME") : "-"));
        EXPECT_EQ(ConfigHome(), c.config);
        EXPECT_EQ(DataHome(), c.data);
        EXPECT_EQ(CacheHome(), c.cache);
        EXPECT_EQ(ProbeMarkerFolder(), c.probe);
        EXPECT_EQ(HistoryFile().empty(), std::string(c.data).empty());
        EXPECT_EQ(DownloadFolder().empty(), std::string(c.cache).empty());
        const std::string notice = MissingFoldersNotice();
        EXPECT_EQ(notice.empty(), *c.config && *c.data && *c.cache) << notice;
        EXPECT_EQ(notice.find("settings") != std::string::npos, !*c.config) << notice;
    }
}

TEST_F(Environment, WithoutAConfigFolderNoAutostartEntryIsWritten) {
    Set({{"HOME", "relative"}});
    XdgAutostart entry("quintaro");
    EXPECT_EQ(entry.EntryPath(), "");
    EXPECT_FALSE(entry.Write("/games/quintaro", "S", "Quintaro"));
    EXPECT_FALSE(entry.Exists());
}

} // namespace
} // namespace quintaro
