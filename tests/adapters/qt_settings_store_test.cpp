// The settings store on real INI files: values, defaults, and a damaged file kept aside.
#include "qt_settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace quintaro {
namespace {

namespace fs = std::filesystem;

class SettingsFiles : public testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quintaro-settings-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    static std::string Read(const fs::path &path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder;
};

TEST_F(SettingsFiles, ValuesComeBackAndMissingOnesTakeTheDefault) {
    QtSettingsStore store(folder.string());
    EXPECT_EQ(store.Read("quintaro", "Impostazioni", "lingua", "0"), "0");
    ASSERT_TRUE(store.WriteAll("quintaro", "Impostazioni", {{"P1", "B;?"}, {"S1", "x y,z"}}));
    QtSettingsStore again(folder.string());
    EXPECT_EQ(again.Read("quintaro", "Impostazioni", "P1", ""), "B;?");
    EXPECT_EQ(again.Read("quintaro", "Impostazioni", "S1", ""), "x y,z");
    EXPECT_EQ(again.Read("other", "Impostazioni", "P1", "none"), "none");
}

// Files that QSettings reads only in part: a broken group header, and single damaged lines
// before the group that join the group's lines into their value and hide the saved game.
TEST_F(SettingsFiles, AFileThatDoesNotReadBackWholeIsKeptAsideBeforeTheFirstWrite) {
    const std::string group = "[Impostazioni]\nP1=a saved game\nS1=b\n";
    for (const std::string &damaged :
         std::vector<std::string>{"[Impostazioni\nP1=a saved game\n", "note=trailing\\\n" + group,
                                  "note=\"unclosed\n" + group, "[Impostazioni]\nP1=a\nP1=b\n"}) {
        const fs::path file = folder / "quintaro.ini";
        fs::remove(folder / "quintaro.ini.corrupt");
        std::ofstream(file) << damaged;
        QtSettingsStore store(folder.string());
        ASSERT_TRUE(store.Write("quintaro", "Impostazioni", "suoni", "N")) << damaged;
        EXPECT_EQ(Read(folder / "quintaro.ini.corrupt"), damaged);
        EXPECT_EQ(store.Read("quintaro", "Impostazioni", "suoni", "S"), "N");
    }
}

TEST_F(SettingsFiles, AWholeFileIsNotCopiedAndUnchangedValuesAreNotWritten) {
    const fs::path file = folder / "quintaro.ini";
    // Spacing and a comment that QSettings would not write back: the file must stay as it is.
    const std::string stored = "; the player's own note\n[Impostazioni]\nlingua = 1\nsuoni=S\n";
    std::ofstream(file) << stored;
    QtSettingsStore store(folder.string());
    ASSERT_TRUE(store.WriteAll("quintaro", "Impostazioni", {{"lingua", "1"}, {"suoni", "S"}}));
    EXPECT_EQ(Read(file), stored);
    ASSERT_TRUE(store.Write("quintaro", "Impostazioni", "lingua", "2"));
    EXPECT_FALSE(fs::exists(folder / "quintaro.ini.corrupt"));
    EXPECT_EQ(store.Read("quintaro", "Impostazioni", "lingua", "0"), "2");
    EXPECT_EQ(store.Read("quintaro", "Impostazioni", "suoni", "N"), "S");
}

TEST_F(SettingsFiles, AnUnwritableStoreReportsFailure) {
    fs::create_directories(folder / "quintaro.ini"); // a folder where the file should be
    QtSettingsStore store(folder.string());
    EXPECT_FALSE(store.Write("quintaro", "Impostazioni", "suoni", "N"));
}

} // namespace
} // namespace quintaro
