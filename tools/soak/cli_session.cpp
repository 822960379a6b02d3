/*
 * Runs the game as a child process with pipes on its standard input and output and its errors in a
 * file. Act sends the action and a dump request together and then blocks until one line has come
 * back, which keeps both sides in step. Finish closes the pipes, waits for the child and keeps the
 * result for later calls, the destructor's included.
 */
#include "cli_session.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace quintaro {

CliSession::CliSession(const std::string &cli, const std::string &gameFolder,
                       const std::string &home, uint64_t seed)
    : errorFile_(home + "/errors.txt") {
    std::signal(SIGPIPE, SIG_IGN); // a game that ended leaves the rest of the lines unread
    std::filesystem::create_directories(home);
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0)
        return;
    const std::string seedText = std::to_string(seed);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        const int errors = open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(errors, STDERR_FILENO);
        // The child must not keep input[1], or its own standard input would never end.
        for (const int fd : {input[0], input[1], output[0], output[1], errors})
            close(fd);
        for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            setenv(folder, (home + "/" + folder).c_str(), 1);
        execl(cli.c_str(), cli.c_str(), "--folder", gameFolder.c_str(), "--seed", seedText.c_str(),
              nullptr);
        // Reached only when execl fails; _exit leaves the parent's copied stdio buffers unflushed.
        _exit(127);
    }
    close(input[0]);
    // With this end still open here, reading would not see the end of the output once the child is
    // gone.
    close(output[1]);
    to_ = fdopen(input[1], "w");
    from_ = fdopen(output[0], "r");
}

CliSession::~CliSession() {
    Finish();
}

std::optional<nlohmann::json> CliSession::Act(const std::string &action) {
    if (!to_ || !from_)
        return std::nullopt;
    const std::string lines = action.empty() ? "dump\n" : action + "\ndump\n";
    if (std::fwrite(lines.data(), 1, lines.size(), to_) != lines.size() || std::fflush(to_) != 0)
        return std::nullopt;
    std::string line;
    for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';)
        line += static_cast<char>(c);
    if (line.empty())
        return std::nullopt;
    return nlohmann::json::parse(line);
}

bool CliSession::Finish() {
    // Already waited for, or never started.
    if (pid_ <= 0)
        return finished_;
    // Closed before waitpid, because the end of its input is what tells the child to stop.
    if (to_)
        std::fclose(to_);
    if (from_)
        std::fclose(from_);
    to_ = from_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    finished_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished_;
}

std::string CliSession::Errors() const {
    std::ifstream in(errorFile_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace quintaro
