#pragma once
// Parts of the programs that pull in large libraries (the network, sound, charts) are modules
// of their own, loaded only when they are first needed, so that a program starts without
// loading and linking what it may never use.
#include "ports/program_info.h"

#include <string>

namespace quintaro {

// A module of this program, loaded by its full path: no search path, and so no folder other
// than the program's own, can put a library of another in its place. Never unloaded.
class ProgramModule {
  public:
    explicit ProgramModule(const char *fileName);

    bool Loaded() const { return handle_ != nullptr; }
    // Why the module could not be loaded, or an entry not found.
    const std::string &Failure() const { return failure_; }
    // An exported function of the module, or null (and Failure says why).
    template <typename Function> Function *Entry(const char *name) {
        return reinterpret_cast<Function *>(Symbol(name));
    }

  private:
    void *Symbol(const char *name);

    std::string fileName_;
    void *handle_ = nullptr;
    std::string failure_;
};

} // namespace quintaro
