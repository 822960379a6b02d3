#pragma once
// The wave files of the game and the recipe that makes each of them.
#include "synth.h"

#include <functional>
#include <string>
#include <vector>

namespace quintaro::sound {

struct SoundFile {
    std::string name; // file name in the game folder
    std::function<Buffer()> make;
};

const std::vector<SoundFile> &soundFiles();

} // namespace quintaro::sound
