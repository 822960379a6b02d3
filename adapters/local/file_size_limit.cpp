/*
 * Compares a file's size on disk with a bound and words the notice for one above it; the check
 * itself prints nothing.
 */
#include "file_size_limit.h"

#include <cerrno>
#include <filesystem>
#include <iostream>

namespace quintaro {

bool LargerThan(const std::string &path, std::size_t most) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A file of exactly most bytes passes, and a size that cannot be read counts as not larger.
    return !error && size > most;
}

void ReportTooLarge(const std::string &path, std::size_t most) {
    std::cerr << program_invocation_short_name << ": " << path << " holds more than " << most
              << " bytes: it is taken as damaged and not read\n";
}

} // namespace quintaro
