/*
 * Reads a PCM wave file into its format and sample bytes. ReadWave checks the size and loads the
 * whole file into memory, then ParseWave walks its chunks, taking the format from "fmt " and
 * stopping at the first "data" chunk after it. Each failure gives an empty result.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quintaro::shell {
namespace {

constexpr int kPcm = 1;
// Larger files than any sound of the game are not read (bytes).
constexpr std::size_t kLargestWave = 64u << 20;

// Reads from the last byte down, so the bytes 10 27 (hex) give 0x2710, or 10000. The caller makes
// sure that at + size lies within bytes, and size is at most 4.
std::uint32_t Little(const std::vector<std::uint8_t> &bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool Tag(const std::vector<std::uint8_t> &bytes, std::size_t at, const char *tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace

std::optional<Wave> ParseWave(const std::vector<std::uint8_t> &bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
        return std::nullopt;
    std::optional<Wave> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The size in the header may reach past the end of the file, so only the bytes that are
        // there count.
        const std::size_t present = std::min(size, bytes.size() - body);
        if (Tag(bytes, at, "fmt ")) {
            // The fields read below end at byte 16 of the chunk.
            if (present < 16 || Little(bytes, body, 2) != kPcm)
                return std::nullopt;
            Wave wave;
            wave.channels = static_cast<int>(Little(bytes, body + 2, 2));
            wave.rate = static_cast<int>(Little(bytes, body + 4, 4));
            wave.bits = static_cast<int>(Little(bytes, body + 14, 2));
            // A rate too large for int turns negative in the cast and is refused here too. These
            // bounds also keep the frame size below from being zero.
            if (wave.channels < 1 || wave.channels > 8 || wave.rate < 1 || wave.rate > 384000 ||
                (wave.bits != 8 && wave.bits != 16))
                return std::nullopt;
            format = std::move(wave);
        } else if (Tag(bytes, at, "data")) {
            if (!format)
                return std::nullopt;
            // One sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes, so 10 bytes
            // present are cut to 8.
            const std::size_t frame = static_cast<std::size_t>(format->channels * format->bits / 8);
            const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(body);
            format->data.assign(start,
                                start + static_cast<std::ptrdiff_t>(present / frame * frame));
            return format;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<Wave> ReadWave(const std::string &path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, which has to be caught before the cast to an unsigned type.
    if (size < 0 || static_cast<std::size_t>(size) > kLargestWave)
        return std::nullopt;
    file.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char *>(bytes.data()), size))
        return std::nullopt;
    return ParseWave(bytes);
}

} // namespace quintaro::shell
