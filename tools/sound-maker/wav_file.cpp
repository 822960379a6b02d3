/*
 * Turns a float buffer into a complete wave file in one pass. The sizes are computed from the
 * sample count up front, so the header goes out first and is never revisited.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace quintaro::sound {

namespace {

// Low byte first, as RIFF requires, whatever the byte order of the host.
void put16(std::ofstream &out, std::uint16_t value) {
    const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream &out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

bool writeWav(const std::filesystem::path &path, const Buffer &samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    constexpr std::uint16_t kChannels = 1, kBitsPerSample = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
    put16(out, kBlockAlign);
    put16(out, kBitsPerSample);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float sample : samples) {
        // Clamping before scaling keeps the result within -32767..32767, so the narrowing cannot
        // wrap.
        const double clipped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        put16(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767))));
    }
    // Stream errors persist, so this one check after flushing covers every write above.
    return static_cast<bool>(out.flush());
}

} // namespace quintaro::sound
