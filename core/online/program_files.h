#pragma once
// The game's own program files during an upgrade.
#include <string>

namespace quintaro {

// Replaces target by a copy of source with source's permissions: the copy is made beside
// target and renamed over it, so target is never half written and a running program file can
// be replaced.
bool ReplaceWithCopy(const std::string &source, const std::string &target);
// Adds the execute permission wherever the read permission is set.
bool MakeExecutable(const std::string &path);

} // namespace quintaro
