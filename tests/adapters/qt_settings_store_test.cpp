// The settings store on real INI files: values, defaults, a damaged file kept aside, a lock
// that is never let go, and the leftovers of a killed write.
#include "qt_settings_store.h"

#include <QLockFile>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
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
    // The first write makes the store's folder.
    QtSettingsStore fresh((folder / "not made yet").string());
    ASSERT_TRUE(fresh.Write("quintaro", "Impostazioni", "suoni", "N"));
    EXPECT_EQ(fresh.Read("quintaro", "Impostazioni", "suoni", "S"), "N");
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
    // No folder at all (no usable home): defaults only, and nothing written anywhere.
    QtSettingsStore none("");
    EXPECT_EQ(none.Read("quintaro", "Impostazioni", "suoni", "S"), "S");
    EXPECT_FALSE(none.Write("quintaro", "Impostazioni", "suoni", "N"));
}

// A settings file far larger than any the game writes (here sparse, past the bound) is taken as
// damaged: not read, not copied, and moved aside whole by the next write.
TEST_F(SettingsFiles, AFileFarTooLargeIsNotReadAndIsMovedAsideWhole) {
    const fs::path file = folder / "quintaro.ini";
    std::ofstream(file) << "[Impostazioni]\nsuoni=N\n";
    fs::resize_file(file, std::uintmax_t{2} << 20);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    QtSettingsStore store(folder.string());
    EXPECT_EQ(store.Read("quintaro", "Impostazioni", "suoni", "S"), "S") << "the file was read";
    ASSERT_TRUE(store.Write("quintaro", "Impostazioni", "lingua", "1"));
    struct stat aside {};
    ASSERT_EQ(stat((folder / "quintaro.ini.corrupt").c_str(), &aside), 0);
    EXPECT_EQ(aside.st_ino, before.st_ino) << "copied instead of moved";
    EXPECT_EQ(Read(file), "[Impostazioni]\nlingua=1\n");
    EXPECT_EQ(store.Read("quintaro", "Impostazioni", "suoni", "S"), "S");
}

// Runs write in a child process and gives its result, or nothing when it has not ended
// within a minute (the child is then killed): a write that hangs fails the test, not the run.
std::optional<bool> WriteInChild(const std::function<bool()> &write) {
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const char written = write() ? 'y' : 'n';
        _exit(::write(ends[1], &written, 1) == 1 ? 0 : 1);
    }
    close(ends[1]);
    pollfd answer{ends[0], POLLIN, 0};
    char written = 0;
    const bool ended = poll(&answer, 1, 60000) == 1 && read(ends[0], &written, 1) == 1;
    close(ends[0]);
    if (!ended)
        kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return ended ? std::optional(written == 'y') : std::nullopt;
}

// A file the player made read-only is read and never written: not taken for a damaged one and
// copied aside, and standard error says once why the changes are not kept.
TEST_F(SettingsFiles, AReadOnlyFileIsReadNeverWrittenAndNotCopiedAside) {
    const fs::path file = folder / "quintaro.ini";
    const std::string stored = "[Impostazioni]\nsuoni=N\n";
    std::ofstream(file) << stored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // As root the check runs as "nobody", whose folder this is: only the file is read-only.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    }
    const auto refused = WriteInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return false;
        testing::internal::CaptureStderr();
        QtSettingsStore store(folder.string());
        const bool failed = !store.Write("quintaro", "Impostazioni", "lingua", "Italiano") &&
                            !store.Write("quintaro", "Impostazioni", "suoni", "S") &&
                            store.Read("quintaro", "Impostazioni", "suoni", "S") == "N";
        const std::string told = testing::internal::GetCapturedStderr();
        const std::string said = "quintaro.ini is read-only";
        const auto first = told.find(said);
        return failed && first != std::string::npos &&
               told.find(said, first + said.size()) == std::string::npos;
    });
    EXPECT_EQ(refused, std::optional<bool>(true));
    EXPECT_EQ(Read(file), stored);
    EXPECT_FALSE(fs::exists(folder / "quintaro.ini.corrupt"));
}

TEST_F(SettingsFiles, ALockThatCannotBeTakenFailsTheWriteInsteadOfWaiting) {
    const std::string stored = "[Impostazioni]\nsuoni=S\n";
    std::ofstream(folder / "quintaro.ini") << stored;
    fs::create_directories(folder / "quintaro.ini.lock"); // a lock that no one lets go
    const auto written = WriteInChild([this] {
        return QtSettingsStore(folder.string()).Write("quintaro", "Impostazioni", "suoni", "N");
    });
    ASSERT_TRUE(written.has_value()) << "the write waited for the lock without end";
    EXPECT_FALSE(*written);
    EXPECT_EQ(Read(folder / "quintaro.ini"), stored);
    EXPECT_EQ(QtSettingsStore(folder.string()).Read("quintaro", "Impostazioni", "suoni", ""), "S");
}

// What a program killed in the middle of a write leaves: its temporary copies, removed when
// the next store is made; a copy beside a file whose lock is held may be a write under way.
TEST_F(SettingsFiles, CopiesLeftByAKilledWriteAreRemovedAtStart) {
    for (const char *name : {"quintaro.ini", "quintaro.ini.Ab12Cd", "quintaro.ini.x9Y8z7",
                             "other.ini", "other.ini.q1W2e3", "held.ini.Zz9Zz9",
                             "quintaro.ini.corrupt", "quintaro.ini.Ab12C", "notes.txt.Ab12Cd"})
        std::ofstream(folder / name) << "[Impostazioni]\n";
    QLockFile held(QString::fromStdString((folder / "held.ini.lock").string()));
    ASSERT_TRUE(held.tryLock(0));
    QtSettingsStore store(folder.string());
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"quintaro.ini", "other.ini", "held.ini.Zz9Zz9",
                                            "held.ini.lock", "quintaro.ini.corrupt",
                                            "quintaro.ini.Ab12C", "notes.txt.Ab12Cd"}));
}

} // namespace
} // namespace quintaro
