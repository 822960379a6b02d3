#pragma once
// A wave file as the sound server takes it: the format of its samples and its PCM bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quintaro::shell {

struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0; // 8 (unsigned samples) or 16 (signed, little-endian)
    std::vector<std::uint8_t> data;
};

// The samples of a RIFF WAVE file of plain PCM; nothing for any other kind of file. A data
// chunk cut short keeps its whole frames.
std::optional<Wave> ParseWave(const std::vector<std::uint8_t> &bytes);
// The wave of the file at path; nothing when it cannot be read or is not a PCM wave.
std::optional<Wave> ReadWave(const std::string &path);

} // namespace quintaro::shell
