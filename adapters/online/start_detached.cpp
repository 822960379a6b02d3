/*
 * Starts a program as a grandchild: the middle child exits at once and is reaped here, so the
 * caller never has to wait for the program itself. Success needs both exit status 0 from the
 * middle child and a report pipe that closes with no error code in it.
 */
#include "posix_processes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quintaro {

namespace {

// Between fork and exec only async-signal-safe calls are allowed, so everything the child
// needs is prepared before the fork.
[[noreturn]] void ExecDetached(const char *program, char *const *argv, const char *directory,
                               int reportFd) {
    // The grandchild belongs to this new session but does not lead it, so opening a terminal
    // cannot make that its controlling one.
    setsid();
    if (pid_t grandchild = fork(); grandchild != 0)
        _exit(grandchild < 0 ? 1 : 0);
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
    }
    if (*directory && chdir(directory) != 0) {
        int error = errno;
        (void)!write(reportFd, &error, sizeof error);
        _exit(127);
    }
    execv(program, argv);
    int error = errno;
    (void)!write(reportFd, &error, sizeof error);
    _exit(127);
}

} // namespace

bool PosixProcesses::StartDetached(const std::string &program,
                                   const std::vector<std::string> &arguments,
                                   const std::string &directory) {
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // These pointers lead into args, which must stay unchanged until the fork.
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; it closes on a successful one.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        ExecDetached(program.c_str(), argv.data(), directory.c_str(), report[1]);
    }
    // With this copy of the write end still open, the read below would never see end of file.
    close(report[1]);
    bool started = false;
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int error = 0;
        ssize_t n;
        while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
    }
    close(report[0]);
    return started;
}

} // namespace quintaro
