/*
 * Swaps a program file for a new copy and makes files executable, reporting failure through the
 * return value.
 */
#include "online/program_files.h"

#include <filesystem>

namespace quintaro {

namespace fs = std::filesystem;

bool ReplaceWithCopy(const std::string &source, const std::string &target) {
    if (target.empty())
        return false;
    // A name in the same folder keeps the rename within one file system.
    const std::string temporary = target + ".new";
    std::error_code ec;
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::permissions(temporary, fs::status(source).permissions(), ec);
    if (!ec)
        fs::rename(temporary, target, ec);
    if (!ec)
        return true;
    fs::remove(temporary, ec);
    return false;
}

bool MakeExecutable(const std::string &path) {
    std::error_code ec;
    auto perms = fs::status(path, ec).permissions();
    if (ec)
        return false;
    // The owner gets the execute bit regardless of the read bit; mode 0640 becomes 0750.
    auto add = fs::perms::owner_exec;
    if ((perms & fs::perms::group_read) != fs::perms::none)
        add |= fs::perms::group_exec;
    if ((perms & fs::perms::others_read) != fs::perms::none)
        add |= fs::perms::others_exec;
    fs::permissions(path, add, fs::perm_options::add, ec);
    return !ec;
}

} // namespace quintaro
