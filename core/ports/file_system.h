#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quintaro {

// The largest of the game's own text files that it reads whole (settings and saved game,
// language packs, guide pages): hundreds of times the real ones. A larger file is taken as
// damaged and not read.
inline constexpr std::size_t kLargestTextFile = std::size_t{1} << 20;
// No bound on what is read.
inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// The files beside the program (language packs, wave files, markers of the probe).
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool IsFile(const std::string &path) = 0;
    // Names of the entries of a folder, unsorted; empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string &folder) = 0;
    // The whole file, or nothing when it cannot be read or holds more than most bytes (then
    // it is not read beyond them).
    virtual std::optional<std::string> ReadAll(const std::string &path, std::size_t most) = 0;
    // The file's first bytes (the whole file when it is shorter), or nothing when it cannot
    // be read.
    virtual std::optional<std::string> ReadStart(const std::string &path, std::size_t bytes) = 0;
    virtual bool Remove(const std::string &path) = 0;
};

} // namespace quintaro
