/*
 * Runs a program in a forked child whose standard input and output are files in a temporary
 * folder, so the parent can simply wait without draining a pipe. Arguments and environment are
 * laid out before the fork, leaving the child only to redirect, change folder and exec.
 */
#include "run_and_wait.h"

#include "test_folder.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int RunAndWait(const std::string &program, const std::vector<std::string> &arguments,
               const std::vector<std::string> &environment, const std::string &stdinText,
               std::string *out, const std::string &workingFolder) {
    TestFolder io;
    WriteFile(io.Path("in"), stdinText);
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // An entry given replaces the one of the same name in the test's own environment.
    const auto given = [&environment](const std::string &entry) {
        // The name keeps its '=', so HOME= does not also match HOMEDIR=.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        for (const std::string &e : environment)
            if (e.starts_with(name))
                return true;
        return false;
    };
    std::vector<std::string> envText;
    for (char **e = environ; *e; ++e)
        if (!given(*e))
            envText.emplace_back(*e);
    envText.insert(envText.end(), environment.begin(), environment.end());
    // These pointers lead into envText, which must not change from here on.
    std::vector<char *> envp;
    for (auto &e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string inPath = io.Path("in"), outPath = io.Path("out");

    pid_t child = fork();
    if (child == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(outFd, 1);
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
            _exit(126);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails; _exit skips the exit handlers inherited from the test
        // process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (out)
        *out = ReadFile(outPath);
    // A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
