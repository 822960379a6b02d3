#pragma once
// Writing a mono buffer as a 16-bit PCM wave file.
#include "synth.h"

#include <filesystem>

namespace quintaro::sound {

// Samples outside -1..1 are clipped. Returns false when the file cannot be written.
bool writeWav(const std::filesystem::path &path, const Buffer &samples, int sampleRate);

} // namespace quintaro::sound
