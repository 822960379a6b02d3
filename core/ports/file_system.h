#pragma once
#include <optional>
#include <string>
#include <vector>

namespace quintaro {

// The files beside the program (language packs, wave files, markers of the probe).
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool IsFile(const std::string &path) = 0;
    virtual bool IsDirectory(const std::string &path) = 0;
    // Names of the entries of a folder, unsorted; empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string &folder) = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> ReadAll(const std::string &path) = 0;
    virtual bool Remove(const std::string &path) = 0;
};

} // namespace quintaro
