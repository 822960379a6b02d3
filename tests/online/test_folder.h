#pragma once
// A fresh temporary folder per test, removed afterwards, and whole-file helpers.
#include <filesystem>
#include <string>

class TestFolder {
  public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;
    const std::string &Root() const { return root_; }
    std::string Path(const std::string &name) const { return root_ + "/" + name; }

  private:
    std::string root_;
};

void WriteFile(const std::string &path, const std::string &content);
// The whole file; "<missing>" when it cannot be read.
std::string ReadFile(const std::string &path);
