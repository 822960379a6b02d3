// The settings store on real INI files: values, defaults, and a damaged file kept aside.
#include "qt_settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

TEST_F(SettingsFiles, ADamagedFileIsKeptAsideBeforeTheFirstWrite) {
    const fs::path file = folder / "quintaro.ini";
    const std::string damaged = "[Impostazioni\nP1=a saved game\n";
    std::ofstream(file) << damaged;
    QtSettingsStore store(folder.string());
    ASSERT_TRUE(store.Write("quintaro", "Impostazioni", "suoni", "N"));
    EXPECT_EQ(Read(folder / "quintaro.ini.corrupt"), damaged);
    EXPECT_EQ(store.Read("quintaro", "Impostazioni", "suoni", "S"), "N");
}

TEST_F(SettingsFiles, AnUnwritableStoreReportsFailure) {
    fs::create_directories(folder / "quintaro.ini"); // a folder where the file should be
    QtSettingsStore store(folder.string());
    EXPECT_FALSE(store.Write("quintaro", "Impostazioni", "suoni", "N"));
}

} // namespace
} // namespace quintaro
