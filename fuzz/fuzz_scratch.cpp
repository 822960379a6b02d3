#include "fuzz_scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quintaro::fuzz {
namespace fs = std::filesystem;

namespace {

// In memory where the system has a folder there: the targets write settings and histories
// for every input, and a disk's flushes would take most of the time.
fs::path ScratchBase() {
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", error))
        return "/dev/shm";
    return fs::temp_directory_path();
}

struct Scratch {
    Scratch() : folder(ScratchBase() / ("quintaro-fuzz-" + std::to_string(getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            setenv(name, (folder / name).c_str(), 1);
        text = folder.string();
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    std::string text;
};

} // namespace

const std::string &ScratchFolder() {
    static Scratch scratch;
    return scratch.text;
}

void WriteScratchFile(const std::string &path, std::string_view content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

void Broken(const std::string &what) {
    std::fprintf(stderr, "broken rule: %s\n", what.c_str());
    // abort runs no static destructors, so the scratch folder stays on disk.
    std::abort();
}

} // namespace quintaro::fuzz
