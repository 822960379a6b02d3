/*
 * Finds the program's own folder and picks the address to probe, from the most specific source to
 * the default.
 */
#include "probe.h"

#include <filesystem>
#include <fstream>

namespace pollr {

std::string OwnFolder() {
    std::error_code ec;
    // With an error code passed, a failed read of the link gives "" instead of an exception.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string ProbeAddress(const std::string &given, const std::string &folder) {
    if (!given.empty())
        return given;
    std::string address;
    // A mirror, or a test, points the probe elsewhere with this file.
    std::ifstream file(folder + "/pollr.url");
    // Only the first line counts; if it is blank, the default applies.
    if (file && std::getline(file, address)) {
        auto first = address.find_first_not_of(" \t\r");
        if (first != std::string::npos)
            return address.substr(first, address.find_last_not_of(" \t\r") - first + 1);
    }
    return QUINTARO_PROBE_URL;
}

} // namespace pollr
