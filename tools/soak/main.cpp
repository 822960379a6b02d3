// quintaro-soak: drives quintaro-cli with random user actions over many seeds in several
// processes at once and checks the table after every action; prints the actions per second.
//
//   quintaro-soak --cli PATH [--actions N] [--jobs N] [--seed S] [--per-run N]
#include "action_picker.h"
#include "cli_session.h"
#include "table_invariants.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace quintaro;

namespace {

struct Options {
    std::string cli;
    int64_t actions = 100000;
    int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    uint64_t seed = 1;
    int64_t perRun = 2000;
};

bool ParseOptions(int argc, char **argv, Options &options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        char *end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        const bool isNumber = !value.empty() && *end == '\0' && number > 0;
        if (name == "--cli")
            options.cli = value;
        else if (name == "--actions" && isNumber)
            options.actions = number;
        else if (name == "--jobs" && isNumber)
            options.jobs = static_cast<int>(number);
        else if (name == "--seed" && isNumber)
            options.seed = static_cast<uint64_t>(number);
        else if (name == "--per-run" && isNumber)
            options.perRun = number;
        else
            return false;
    }
    return argc % 2 == 1 && !options.cli.empty();
}

// The game folder of the soak: the language packs and wave files of quintaro-cli's folder,
// without the connection probe, so that an upgrade check ends at once with "no connection"
// instead of reaching for the network.
fs::path SoakGameFolder(const Options &options, const fs::path &home) {
    const fs::path folder = home / "game";
    fs::create_directories(folder);
    for (const auto &entry : fs::directory_iterator(fs::path(options.cli).parent_path()))
        if (entry.path().filename() == "Language" || entry.path().extension() == ".wav")
            fs::create_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
    return folder;
}

// One worker's share: runs of perRun actions, seeds job, job + jobs, ...; false at the first
// broken rule, which it reports with the seed and the actions that led there.
bool SoakShare(const Options &options, int job, int64_t actions) try {
    const fs::path home =
        fs::temp_directory_path() / ("quintaro-soak-" + std::to_string(::getpid()));
    bool kept = true;
    for (uint64_t seed = options.seed + static_cast<uint64_t>(job); kept && actions > 0;
         seed += static_cast<uint64_t>(options.jobs)) {
        fs::remove_all(home);
        const fs::path game = SoakGameFolder(options, fs::absolute(home));
        CliSession session(options.cli, game.string(), home.string(), seed);
        ActionPicker picker(seed);
        TableInvariants invariants;
        std::vector<std::string> done;
        auto dump = session.Dump();
        for (int64_t i = std::min(actions, options.perRun); dump && i > 0; --i) {
            done.push_back(picker.Next(*dump));
            --actions;
            dump = session.Act(done.back());
            if (!dump)
                break; // the game ended (Exit): the next seed starts a new one
            if (const std::string broken = invariants.Check(*dump, done.back()); !broken.empty()) {
                std::cerr << "quintaro-soak: seed " << seed << ", action " << done.size() << ": "
                          << broken << "\n"
                          << dump->dump() << "\nlast actions:\n";
                for (std::size_t k = done.size() > 20 ? done.size() - 20 : 0; k < done.size(); ++k)
                    std::cerr << "  " << done[k] << '\n';
                kept = false;
                break;
            }
        }
        if (!session.Finish()) {
            std::cerr << "quintaro-soak: seed " << seed << ": quintaro-cli failed\n"
                      << session.Errors();
            kept = false;
        }
    }
    fs::remove_all(home);
    return kept;
} catch (const std::exception &error) {
    std::cerr << "quintaro-soak: " << error.what() << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: quintaro-soak --cli PATH [--actions N] [--jobs N] [--seed S] "
                     "[--per-run N]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> workers;
    for (int job = 0; job < options.jobs; ++job) {
        const int64_t share =
            options.actions / options.jobs + (job < options.actions % options.jobs);
        const pid_t pid = fork();
        if (pid == 0)
            std::_Exit(SoakShare(options, job, share) ? 0 : 1);
        workers.push_back(pid);
    }
    bool kept = true;
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        kept = kept && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << options.actions << " actions in " << seconds << " s over " << options.jobs
              << " processes: " << static_cast<int64_t>(options.actions / seconds)
              << " actions per second" << (kept ? "" : "; RULES BROKEN") << std::endl;
    return kept ? 0 : 1;
}
