// The installed game: `cmake --install` into a staging folder, the tree moved to a prefix of
// its own, and the installed programs run with the source and build folders emptied and the
// prefix read-only (hidden_run.sh), so nothing can still come from the build or go into the
// program's folder.
#include "http_test_server.h"
#include "run_and_wait.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kApp = APP_ID;
// The environment of a terminal with no display to open.
const std::vector<std::string> kNoDisplay = {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY="};

// Every file under folder with its size, sorted, to see that nothing changed.
std::vector<std::string> Snapshot(const std::string &folder) {
    std::vector<std::string> entries;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        std::error_code error;
        const auto size = entry.is_regular_file() ? entry.file_size(error) : 0;
        entries.push_back(entry.path().string() + " " + std::to_string(size));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Width and height of a PNG file, from its header.
std::pair<int, int> PngSize(const std::string &path) {
    const std::string data = ReadFile(path);
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0)
        return {0, 0};
    const auto number = [&data](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(data[i]);
        return value;
    };
    return {number(16), number(20)};
}

// The tests that run the installed programs need a mount namespace of their own.
#define REQUIRE_HIDING()                                                                           \
    if (!hidingAvailable)                                                                          \
    GTEST_SKIP() << "no mount namespace here (unshare needs root or user namespaces)"

class InstalledGame : public ::testing::Test {
  protected:
    static inline TestFolder *root = nullptr;
    static inline HttpTestServer *server = nullptr;
    static inline std::string prefix;
    static inline std::string installError;
    static inline bool hidingAvailable = false;

    static void SetUpTestSuite() {
        root = new TestFolder;
        server = new HttpTestServer;
        const std::string stage = root->Path("stage");
        std::string out;
        if (RunAndWait(CMAKE_PROGRAM, {"--install", BUILD_DIR, "--prefix", "/usr"},
                       {"DESTDIR=" + stage}, "", &out) != 0) {
            installError = "cmake --install failed: " + out;
            return;
        }
        // Moved away from where it was installed: the programs find their data from where
        // they are.
        prefix = root->Path("moved away/quintaro");
        fs::create_directories(fs::path(prefix).parent_path());
        fs::rename(stage + "/usr", prefix);
        // The probe asks the test's server, as a mirror would point it.
        server->Serve("/", {"home"});
        WriteFile(prefix + "/lib/games/quintaro/pollr.url", server->Url("/") + "\n");
        hidingAvailable = Hidden({"/bin/true"}) == 0;
    }
    static void TearDownTestSuite() {
        delete server;
        delete root;
    }

    void SetUp() override {
        ASSERT_EQ(installError, "");
        user = std::make_unique<TestFolder>();
        fs::create_directories(user->Path("config/quintaro"));
        WriteFile(user->Path("config/quintaro/quintaro.ini"),
                  "[Impostazioni]\nServer=" + server->Url("") + "\n");
    }

    // command run with the build hidden and the prefix read-only, as the player's user.
    static int Hidden(std::vector<std::string> command, const std::string &stdinText = "",
                      std::string *out = nullptr,
                      const std::vector<std::string> &environment = {}) {
        std::vector<std::string> arguments;
        if (geteuid() != 0)
            arguments.push_back("--map-root-user");
        arguments.insert(arguments.end(),
                         {"--mount", "--", "/bin/sh", HIDDEN_RUN, SOURCE_DIR, BUILD_DIR, prefix});
        arguments.insert(arguments.end(), command.begin(), command.end());
        return RunAndWait("/usr/bin/unshare", arguments, environment, stdinText, out);
    }
    int Play(const std::vector<std::string> &arguments, const std::string &script,
             std::string *out) {
        std::vector<std::string> command{prefix + "/games/quintaro-cli"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return Hidden(command, script, out, UserEnvironment());
    }
    std::vector<std::string> UserEnvironment() {
        return {"HOME=" + user->Root(), "XDG_CONFIG_HOME=" + user->Path("config"),
                "XDG_CACHE_HOME=" + user->Path("cache"), "XDG_RUNTIME_DIR=" + user->Path("run")};
    }

    std::unique_ptr<TestFolder> user;
};

TEST_F(InstalledGame, TreeHoldsProgramsDataAndDesktopFilesWhereAPackagedGameKeepsThem) {
    // The probe, which only the game starts, lies off the search path with the modules.
    for (const std::string program :
         {"games/quintaro", "games/quintaro-cli", "lib/games/quintaro/pollr"}) {
        const auto status = fs::status(prefix + "/" + program);
        EXPECT_NE(status.permissions() & fs::perms::others_exec, fs::perms::none) << program;
        EXPECT_TRUE(fs::exists(prefix + "/share/man/man6/" + fs::path(program).filename().string() +
                               ".6.gz"))
            << program;
    }
    EXPECT_FALSE(fs::exists(prefix + "/games/pollr"));
    EXPECT_TRUE(fs::exists(prefix + "/share/man/it/man6/quintaro.6.gz"));
    for (const std::string &file : std::vector<std::string>{
             "share/quintaro/Language/English.res", "share/quintaro/Language/Italiano.res",
             "share/quintaro/Guide/English.html", "share/quintaro/Guide/Italiano.html",
             "share/quintaro/Sclick.wav", "share/quintaro/Music.wav",
             "share/applications/" + kApp + ".desktop", "share/metainfo/" + kApp + ".metainfo.xml",
             "share/icons/hicolor/scalable/apps/" + kApp + ".svg", "share/doc/quintaro/copyright"})
        EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        EXPECT_EQ(PngSize(prefix + "/share/icons/hicolor/" + size + "/apps/" + kApp + ".png"),
                  std::make_pair(side, side));
    }
    EXPECT_NE(ReadFile(prefix + "/share/icons/hicolor/scalable/apps/" + kApp + ".svg").find("<svg"),
              std::string::npos);
    // The symbolic icon is one shape in one colour, which the desktop tints.
    const std::string symbolic =
        ReadFile(prefix + "/share/icons/hicolor/symbolic/apps/" + kApp + "-symbolic.svg");
    EXPECT_NE(symbolic.find("<path"), std::string::npos) << symbolic;
    std::set<std::string> fills;
    static const std::regex kFill("fill=\"(#[0-9a-fA-F]{6})\"");
    for (auto it = std::sregex_iterator(symbolic.begin(), symbolic.end(), kFill);
         it != std::sregex_iterator(); ++it)
        fills.insert((*it)[1].str());
    EXPECT_EQ(fills, std::set<std::string>{"#bebebe"}) << symbolic;
}

TEST_F(InstalledGame, DesktopEntryAndMetainfoPassTheirValidators) {
    std::string out;
    EXPECT_EQ(RunAndWait("/usr/bin/desktop-file-validate",
                         {prefix + "/share/applications/" + kApp + ".desktop"}, {}, "", &out),
              0)
        << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(
        RunAndWait("/usr/bin/appstreamcli",
                   {"validate", "--no-net", prefix + "/share/metainfo/" + kApp + ".metainfo.xml"},
                   {}, "", &out),
        0)
        << out;
}

TEST_F(InstalledGame, ProgramsAnswerHelpAndVersionAndRefuseUnknownOptions) {
    REQUIRE_HIDING();
    for (const std::string program : {"quintaro", "quintaro-cli", "pollr"}) {
        SCOPED_TRACE(program);
        const std::string path =
            prefix + (program == "pollr" ? "/lib/games/quintaro/" : "/games/") + program;
        std::string out;
        EXPECT_EQ(Hidden({path, "--help"}, "", &out), 0);
        EXPECT_NE(out.find("sage: "), std::string::npos) << out;
        EXPECT_EQ(out.find("help-all"), std::string::npos) << "no option that only repeats --help";
        EXPECT_EQ(Hidden({path, "--version"}, "", &out), 0);
        EXPECT_EQ(out, program + " " VERSION_TEXT "\n");
        // Where no display can be opened, as in a terminal on a server.
        EXPECT_EQ(Hidden({path, "--no-such-option"}, "", &out, kNoDisplay), 2);
        EXPECT_EQ(out, "") << "the usage goes to standard error";
    }
    // The window's program leaves Qt's own options to Qt, with or without their values.
    const std::string table = prefix + "/games/quintaro";
    std::string out;
    EXPECT_EQ(Hidden({table, "-platform", "offscreen", "--style=Fusion", "-reverse", "--version"},
                     "", &out, kNoDisplay),
              0);
    EXPECT_EQ(out, "quintaro " VERSION_TEXT "\n");
    EXPECT_EQ(Hidden({table, "--help-all"}, "", &out, kNoDisplay), 2);
}

TEST_F(InstalledGame, CliPlaysAHandWithItsInstalledDataAndWritesNothingUnderThePrefix) {
    REQUIRE_HIDING();
    // Where the programs run, the build is gone and the prefix cannot be written.
    EXPECT_EQ(Hidden({"/usr/bin/test", "!", "-e", BUILD_DIR "/CMakeCache.txt"}), 0);
    EXPECT_NE(Hidden({"/usr/bin/touch", prefix + "/games/written"}), 0);
    const auto before = Snapshot(prefix);
    std::string out;
    ASSERT_EQ(Play({"--seed", "7"}, "close Info\npress ImgButNew\npress ImgButGioca\ndump\n", &out),
              0)
        << out;
    // The language packs come from the installed data folder: the English captions, and
    // both packs in the language menu.
    EXPECT_NE(out.find("\"caption\":\"Jacks or Better\""), std::string::npos);
    EXPECT_NE(out.find("\"caption\":\"Italiano\""), std::string::npos);
    EXPECT_NE(out.find("\"Phase\":\"Giocata\""), std::string::npos);
    EXPECT_EQ(Snapshot(prefix), before);
}

TEST_F(InstalledGame, PollrAnswersIntoTheUsersRuntimeFolder) {
    REQUIRE_HIDING();
    std::string out;
    EXPECT_EQ(Hidden({prefix + "/lib/games/quintaro/pollr", server->Url("/")}, "", &out,
                     UserEnvironment()),
              0);
    EXPECT_EQ(ReadFile(user->Path("run/quintaro/pollron")), "X\r\n");
    EXPECT_FALSE(fs::exists(prefix + "/lib/games/quintaro/pollron"));
}

TEST_F(InstalledGame, ReadOnlyInstallNamesTheNewerVersionInsteadOfDownloadingIt) {
    REQUIRE_HIDING();
    server->Serve("/software/Quintaro/upgrade.txt",
                  {"[Quintaro]\nVer=quintaro_9_1_0.run\nMessage=More cards\nDim=1\n"});
    const auto before = Snapshot(prefix);
    std::string out;
    EXPECT_EQ(Play({"--cmdline", "S"}, "menu mnuUpgrade\ndump\n", &out), 0) << out;
    EXPECT_NE(out.find("Available version: 9.1.0"), std::string::npos) << out;
    EXPECT_NE(out.find("installed by the system"), std::string::npos) << out;
    const auto requests = server->Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/software/quintaro/quintaro_9_1_0.run"),
              0);
    EXPECT_EQ(Snapshot(prefix), before);
}

} // namespace
