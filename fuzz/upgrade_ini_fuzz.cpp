// An upgrade description of any bytes: the INI reader returns single-line values of at most
// 254 characters, and the version check of what it read is consistent: a name with folder
// parts is never plain, and no two versions are each newer than the other.
#include "fuzz_scratch.h"
#include "online/ini_file.h"
#include "online/upgrade_version.h"

#include <cstdint>
#include <vector>

using namespace quintaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string file = fuzz::ScratchFolder() + "/upgrade.txt";
    fuzz::WriteScratchFile(file, {reinterpret_cast<const char *>(data), size});
    std::vector<VersionNumbers> versions = {{"1", "0", "0"}};
    for (const char *key : {"Ver", "Dim", "Message"}) {
        const std::string value = ReadIniValue(file, "Quintaro", key);
        if (value.size() > 254 || value.find('\n') != std::string::npos)
            fuzz::Broken(std::string(key) + " read as " + std::to_string(value.size()) +
                         " characters or several lines");
        if (IsPlainFileName(value) &&
            (value.find('/') != std::string::npos || value.find("..") != std::string::npos))
            fuzz::Broken(value + " passed as a plain file name");
        if (const auto offered = ParseOfferedVersion(value))
            versions.push_back(*offered);
    }
    for (const VersionNumbers &a : versions)
        for (const VersionNumbers &b : versions)
            if (IsNewer(a, b) && IsNewer(b, a))
                fuzz::Broken(a.Text() + " and " + b.Text() + " are each newer");
    return 0;
}
