#include "local_file_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace quintaro {

bool LocalFileSystem::IsFile(const std::string &path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool LocalFileSystem::IsDirectory(const std::string &path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> LocalFileSystem::List(const std::string &folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

std::optional<std::string> LocalFileSystem::ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return content.str();
}

bool LocalFileSystem::Remove(const std::string &path) {
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace quintaro
