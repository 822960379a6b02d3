/*
 * Declares the disk-backed form of the FileSystem port, where a missing or unreadable file comes
 * back as false or an empty optional, not as an exception.
 */
#pragma once
#include "ports/file_system.h"

namespace quintaro {

// The real files of the machine.
class LocalFileSystem : public FileSystem {
  public:
    bool IsFile(const std::string &path) override;
    std::vector<std::string> List(const std::string &folder) override;
    std::optional<std::string> ReadAll(const std::string &path, std::size_t most) override;
    std::optional<std::string> ReadStart(const std::string &path, std::size_t bytes) override;
    bool Remove(const std::string &path) override;
};

} // namespace quintaro
