#pragma once
#include <string>
#include <vector>

// Runs program with arguments and extra environment entries ("NAME=value", replacing the
// test's own of that name), standard input from stdinText, in workingFolder when given, and
// waits for it; its exit status, standard output into *out when given.
int RunAndWait(const std::string &program, const std::vector<std::string> &arguments,
               const std::vector<std::string> &environment = {}, const std::string &stdinText = "",
               std::string *out = nullptr, const std::string &workingFolder = "");
