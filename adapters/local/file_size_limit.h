#pragma once
// Files that the game reads whole are bounded: a larger one is taken as damaged, said so on
// standard error, and not read.
#include <cstddef>
#include <string>

namespace quintaro {

// Whether the file at path holds more than most bytes (false when there is no such file).
bool LargerThan(const std::string &path, std::size_t most);
void ReportTooLarge(const std::string &path, std::size_t most);

} // namespace quintaro
