// The play commands of quintaro-cli, a module of their own: the whole game without a window,
// driven by a script of user actions, and the hand history. They need Qt, libcurl and SQLite,
// which the analysis commands leave unloaded.
#include "curl_internet.h"
#include "desktop_locale.h"
#include "headless_game.h"
#include "history_command.h"
#include "online/upgrade_build_settings.h"
#include "play_module.h"
#include "posix_processes.h"
#include "program_layout.h"
#include "qt_settings_store.h"
#include "script_runner.h"
#include "sqlite_hand_history.h"
#include "ui/startup.h"
#include "user_folders.h"
#include "version.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace quintaro;

namespace {

struct Options {
    bool help = false;
    bool version = false;
    std::string folder;
    std::string commandLine;
    std::optional<uint64_t> seed;
    std::string script;
};

void Usage(std::ostream &out) {
    out << "usage: quintaro-cli [--folder DIR] [--seed N] [--cmdline TEXT] [SCRIPT]\n"
           "       quintaro-cli analyze [--rules quintaro|standard] [--paytable A,B,...] "
           "[--json]\n"
           "       quintaro-cli advise [--rules ...] [--paytable ...] [--json] C1 C2 C3 C4 C5\n"
           "       quintaro-cli history [--csv|--json] [--limit N]\n"
           "Plays Quintaro without a window: reads user actions from SCRIPT (or standard\n"
           "input) and prints the table as JSON.\n"
           "  --folder DIR    play the game whose program folder is DIR\n"
           "  --seed N        seed of the shuffle\n"
           "  --cmdline TEXT  the game's command line (\"S\" starts it in the tray)\n"
           "  --help          show this text\n"
           "  --version       show the version\n";
}

// false with a message on err when the command line is malformed.
bool ParseOptions(const std::vector<std::string> &args, Options &options, std::ostream &err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--folder" && hasValue) {
            options.folder = args[++i];
        } else if (arg == "--cmdline" && hasValue) {
            options.commandLine = args[++i];
        } else if (arg == "--seed" && hasValue) {
            uint64_t seed = 0;
            const std::string &text = args[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc{} || end != text.data() + text.size()) {
                err << "quintaro-cli: --seed takes a whole number, not " << text << '\n';
                return false;
            }
            options.seed = seed;
        } else if (!arg.starts_with("--") && options.script.empty()) {
            options.script = arg;
        } else {
            err << "quintaro-cli: unexpected argument " << arg << '\n';
            return false;
        }
    }
    return true;
}

ProgramInfo DescribeProgram(const Options &options, const std::string &argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        self = fs::absolute(argv0);
    ProgramInfo info;
    info.folder = options.folder.empty() ? self.parent_path().string()
                                         : fs::absolute(options.folder).lexically_normal().string();
    if (info.folder.size() > 1 && info.folder.back() == '/')
        info.folder.pop_back();
    LocateProgramFiles(info);
    // The driver plays the game "quintaro"; a copy of it under another name is that program.
    const std::string base = fs::path(argv0).filename().string();
    info.exeName = base == "quintaro-cli" ? "quintaro" : base;
    info.exePath = base == "quintaro-cli" ? info.folder + "/quintaro" : self.string();
    info.commandLine = options.commandLine;
    info.locale = MessagesLanguages();
    info.versionMajor = kVersionMajor;
    info.versionMinor = kVersionMinor;
    info.versionRevision = kVersionRevision;
    info.siteHost = UpgradeDefaultServer();
    info.onlineGuideUrl = kOnlineGuideUrl;
    info.contactAddress = kContactAddress;
    return info;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int quintaro_cli_play(int argc, char **argv) {
    // Untied from C's stdio, standard input reads through a file buffer, which reports a read
    // that fails (a folder given as input) instead of taking it for the end of the script.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    SqliteHandHistory history(HistoryFile());
    if (!args.empty() && args[0] == "history")
        return cli::RunHistoryCommand(args, history, std::cout, std::cerr);
    Options options;
    if (!ParseOptions(args, options, std::cerr)) {
        Usage(std::cerr);
        return 2;
    }
    if (options.help) {
        Usage(std::cout);
        return 0;
    }
    if (options.version) {
        std::cout << "quintaro-cli " << kVersionText << '\n';
        return 0;
    }
    std::ifstream scriptFile;
    if (!options.script.empty()) {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::cerr << "quintaro-cli: cannot read the script " << options.script << '\n';
            return 2;
        }
    }

    if (const std::string notice = MissingFoldersNotice(); !notice.empty())
        std::cerr << "quintaro-cli: " << notice << '\n';
    QtSettingsStore settings;
    CurlInternet internet;
    PosixProcesses processes;
    const uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    HeadlessGame headless(settings, &internet, &processes, &history,
                          DescribeProgram(options, argv[0]), seed);
    LoadMain(headless.game);
    DumpSources sources = headless.Sources();
    // Each hand is in the history when the command that finished it returns, before any dump
    // shows it or the next line is read.
    ScriptRunner runner(sources, headless.clock, std::cout, std::cerr);
    return runner.Run(options.script.empty() ? std::cin : scriptFile);
}
