#pragma once
// What the fuzz targets share: a scratch folder of the process and the way they stop.
#include <string>
#include <string_view>

namespace quintaro::fuzz {

// A folder of this process under /dev/shm (the temporary folder when TMPDIR is set or there
// is none), created on first use and removed at exit; XDG_CONFIG_HOME, XDG_CACHE_HOME and
// XDG_DATA_HOME point into it.
const std::string &ScratchFolder();
void WriteScratchFile(const std::string &path, std::string_view content);
// Reports a broken rule with the input's description and aborts, which the fuzzer records
// as a crash.
[[noreturn]] void Broken(const std::string &what);

} // namespace quintaro::fuzz
