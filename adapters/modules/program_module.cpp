#include "program_module.h"

#include <dlfcn.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace quintaro {

ProgramModule::ProgramModule(const char *fileName) : fileName_(fileName) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        failure_ = "cannot find the program's own folder";
        return;
    }
    for (const char *folder : kPrivateFolders) {
        const fs::path path = (self.parent_path() / folder / fileName_).lexically_normal();
        if (!fs::exists(path, error))
            continue;
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            failure_ = dlerror();
        return;
    }
    failure_ =
        fileName_ + " is in neither ../lib/games/quintaro nor the folder of " + self.string();
}

void *ProgramModule::Symbol(const char *name) {
    // failure_ still holds the reason from the constructor and is left alone.
    if (!handle_)
        return nullptr;
    void *symbol = dlsym(handle_, name);
    if (!symbol)
        failure_ = fileName_ + " has no " + name;
    return symbol;
}

} // namespace quintaro
