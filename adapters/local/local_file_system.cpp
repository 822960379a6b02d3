/*
 * Reads, lists and removes files on disk, reporting failure through the return value. ReadAll
 * refuses a file above its limit, while ReadStart cuts it off at the bytes asked for.
 */
#include "local_file_system.h"

#include "file_size_limit.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace quintaro {

bool LocalFileSystem::IsFile(const std::string &path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::string> LocalFileSystem::List(const std::string &folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop and the names found so far are returned, in no set order, subfolders
    // among them.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

std::optional<std::string> LocalFileSystem::ReadAll(const std::string &path, std::size_t most) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    if (LargerThan(path, most)) {
        ReportTooLarge(path, most);
        return std::nullopt;
    }
    // Read in pieces to the end, for a file that grows meanwhile and for one of no known size.
    std::string content;
    std::string piece(std::size_t{1} << 16, '\0');
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        // content never exceeds most, so the subtraction cannot wrap. With most at 100000, a first
        // piece of 65536 leaves 34464, and a second of 40000 is refused.
        if (got > most - content.size()) {
            ReportTooLarge(path, most);
            return std::nullopt;
        }
        content.append(piece, 0, got);
    }
    if (in.bad())
        return std::nullopt;
    return content;
}

std::optional<std::string> LocalFileSystem::ReadStart(const std::string &path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string start(bytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(bytes));
    if (in.bad())
        return std::nullopt;
    // A file shorter than bytes is no failure: the text shrinks to what was read.
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

// False also when there was nothing to remove.
bool LocalFileSystem::Remove(const std::string &path) {
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace quintaro
