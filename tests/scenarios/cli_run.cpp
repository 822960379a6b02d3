#include "cli_run.h"

#include "card_uniforms.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace quintaro::test {

// How a program is run: its standard input comes from inFile, its standard output and error
// go into the two files. Its environment is the test's own with the machine's folders, or,
// when variables are given, nothing but PATH and those; it runs in folder when one is given.
struct Launch {
    std::string configHome, inFile, outFile, errFile;
    // Unset keeps the inherited environment; a list that is set but empty still clears all but
    // PATH.
    std::optional<std::vector<std::string>> variables;
    std::string folder;
};

namespace {

// A file that cannot be opened reads as empty text.
std::string ReadWhole(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunProgram(const std::vector<std::string> &arguments, const Launch &launch) {
    const std::string &configHome = launch.configHome;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        // The three files are opened before the change of folder, so relative paths still start
        // from the test's own folder.
        const int out = open(launch.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(launch.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = open(launch.inFile.c_str(), O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (!launch.folder.empty() && chdir(launch.folder.c_str()) != 0)
            _exit(126);
        if (launch.variables) {
            // Copied first, because clearenv may invalidate the pointer that getenv returns.
            const std::string path = std::getenv("PATH");
            clearenv();
            setenv("PATH", path.c_str(), 1);
            for (const std::string &variable : *launch.variables)
                putenv(const_cast<char *>(variable.c_str()));
        } else {
            setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
            // The game's cache and probe folders too stay inside the test's own folder.
            setenv("XDG_CACHE_HOME", (configHome + "/cache").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (configHome + "/run").c_str(), 1);
        }
        std::vector<char *> argv;
        for (const auto &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit keeps the child from running the test program's
        // exit handlers and flushing its copied buffers.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives 128 plus its number, as shells do: signal 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

CliMachine::CliMachine() {
    // mkdtemp replaces the six X in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "quintaro-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    root_ = pattern;
    fs::create_directories(root_ + "/config");
}

CliMachine::~CliMachine() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string CliMachine::GameFolder() {
    return QUINTARO_GAME_DIR;
}

std::string CliMachine::SettingsFile() const {
    return root_ + "/config/quintaro/quintaro.ini";
}

CliResult CliMachine::RunIn(const std::string &gameFolder, const std::string &script,
                            uint64_t seed) const {
    const std::string scriptFile = root_ + "/script.txt";
    WriteFile(scriptFile, script);
    std::vector<std::string> arguments = {"--folder", gameFolder, "--seed", std::to_string(seed)};
    if (!commandLine.empty())
        arguments.insert(arguments.end(), {"--cmdline", commandLine});
    arguments.push_back(scriptFile);
    CliResult result = Command(arguments);
    std::istringstream lines(result.output);
    // Parsed whatever the exit status, so dumps made before a bad script line are kept; a line
    // that is not JSON throws.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            result.dumps.push_back(nlohmann::json::parse(line));
    return result;
}

CliResult CliMachine::Command(const std::vector<std::string> &arguments,
                              const std::string &input) const {
    return Start(arguments,
                 {root_ + "/config", input, root_ + "/out.txt", root_ + "/err.txt", {}, {}});
}

CliResult CliMachine::CommandAlone(const std::string &folder,
                                   const std::vector<std::string> &variables,
                                   const std::vector<std::string> &arguments) const {
    return Start(arguments, {root_ + "/config", "/dev/null", root_ + "/out.txt", root_ + "/err.txt",
                             variables, folder});
}

CliResult CliMachine::Start(const std::vector<std::string> &arguments, const Launch &launch) const {
    std::vector<std::string> command = {QUINTARO_CLI};
    command.insert(command.end(), arguments.begin(), arguments.end());
    CliResult result;
    result.exitStatus = RunProgram(command, launch);
    result.output = ReadWhole(launch.outFile);
    result.errors = ReadWhole(launch.errFile);
    return result;
}

std::string UniformsLine(std::initializer_list<int> cards, int minRank) {
    std::ostringstream line;
    // Seventeen significant digits carry a double through text unchanged; the default six would
    // turn 0.12345678 into 0.123457 and might select another card.
    line.precision(17);
    line << "uniforms";
    for (const double value : UniformsFor(cards, minRank))
        line << ' ' << value;
    return line.str() + "\n";
}

std::string HeldOnTable(const nlohmann::json &dump) {
    std::string held;
    const auto note = [&](const std::string &what) { held += (held.empty() ? "" : ", ") + what; };
    for (int i = 1; i <= 5; ++i) {
        if (dump["controls"]["ImgButHold(" + std::to_string(i) + ")"]["tag"] != "")
            note("bar " + std::to_string(i));
        if (dump["PlayerHand"][i - 1][1].get<bool>())
            note("card " + std::to_string(i));
    }
    return held;
}

bool Played(const nlohmann::json &dump, const std::string &file, const std::string &after) {
    bool counting = after.empty();
    for (const auto &sound : dump["sounds"]) {
        if (counting && sound["file"] == file)
            return true;
        // Updated after the comparison, so the sound named by after never counts itself: for A, B,
        // A, asking for A after A matches only the third entry. If after does not occur, the
        // answer is false.
        counting = counting || sound["file"] == after;
    }
    return false;
}

void WriteFile(const std::string &path, const std::string &content) {
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before a program is started on it.
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace quintaro::test
