#include "play_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace quintaro::cli {
namespace {

// The module of this program, by a full path: no search path, and so no folder other than
// the program's own, can put a library of another in its place.
void *LoadPlayModule(std::string &failure) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        failure = "cannot find the program's own folder";
        return nullptr;
    }
    for (const char *folder : kPlayModuleFolders) {
        const fs::path path = (self.parent_path() / folder / kPlayModule).lexically_normal();
        if (!fs::exists(path, error))
            continue;
        if (void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        failure = dlerror();
        return nullptr;
    }
    failure = std::string(kPlayModule) + " is in neither ../lib/quintaro nor the folder of " +
              self.string();
    return nullptr;
}

} // namespace

int RunPlayModule(int argc, char **argv) {
    // Never unloaded: its objects live until the program ends.
    std::string failure;
    void *module = LoadPlayModule(failure);
    auto *play =
        module ? reinterpret_cast<decltype(&quintaro_cli_play)>(dlsym(module, "quintaro_cli_play"))
               : nullptr;
    if (module && !play)
        failure = std::string(kPlayModule) + " has no play commands";
    if (!play) {
        std::cerr << "quintaro-cli: cannot load the play commands: " << failure << '\n';
        return 2;
    }
    return play(argc, argv);
}

} // namespace quintaro::cli
