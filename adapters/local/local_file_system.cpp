#include "local_file_system.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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
    // One read of the size the file has now (a wave file of the game is read whole to learn
    // its length), then whatever it has grown by meanwhile or, for a file of no known size,
    // everything.
    std::string content;
    std::error_code error;
    if (const auto size = fs::file_size(path, error); !error && size > 0) {
        content.resize(static_cast<std::size_t>(size));
        in.read(content.data(), static_cast<std::streamsize>(size));
        content.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.good())
        content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

bool LocalFileSystem::Remove(const std::string &path) {
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace quintaro
