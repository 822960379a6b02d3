/*
 * Works out how long a wave file plays and keeps one end time for the channel. Play asks
 * DurationOf for the length, which WavDurationMs reads from the file once per path. The end time
 * set from it is what a later request with the no-stop flag is held against.
 */
#include "presentation/sound_channel.h"

#include <cstring>
#include <limits>

namespace quintaro {
namespace {

constexpr int64_t kDefaultBeepMs = 300;
// Enough of a wave file for its header: the music is megabytes long, its header 44 bytes.
constexpr std::size_t kHeaderBytes = 4096;

// The lowest byte comes first: 44 AC 00 00 reads as 44100. The caller makes sure that four bytes
// are there.
uint32_t Le32(const std::string &b, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

std::optional<int64_t> WavDurationMs(const std::string &b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 20 <= b.size())
            byteRate = Le32(b, at + 16);
        if (b.compare(at, 4, "data") == 0) {
            // Without a byte rate read before the sound data there is nothing to divide by.
            if (byteRate == 0)
                return std::nullopt;
            // 88200 bytes at 44100 a second give 2000 ms. The product needs 64 bits, as sizes over
            // about 4.2 MB overflow 32.
            return static_cast<int64_t>(size) * 1000 / byteRate;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

int64_t SoundChannel::DurationOf(const std::string &path, bool &exists) {
    auto it = durations_.find(path);
    if (it == durations_.end()) {
        std::optional<int64_t> duration;
        if (files_.IsFile(path)) {
            const auto start = files_.ReadStart(path, kHeaderBytes);
            duration = start ? WavDurationMs(*start) : std::nullopt;
            // Chunks of other data before the sound's can push its header further in.
            if (!duration && start && start->size() == kHeaderBytes) {
                const auto bytes = files_.ReadAll(path, kAnySize);
                duration = bytes ? WavDurationMs(*bytes) : std::nullopt;
            }
        }
        // A failed reading is kept too, so a file added later under this path still counts as
        // absent.
        it = durations_.emplace(path, duration).first;
    }
    exists = it->second.has_value();
    return it->second.value_or(kDefaultBeepMs);
}

void SoundChannel::Play(const std::string &path, int flags) {
    const int64_t now = clock_.NowMs();
    if ((flags & sound_flags::kNoStop) && now < playingUntil_)
        return;
    bool exists = false;
    const int64_t duration = DurationOf(path, exists);
    const bool loop = (flags & sound_flags::kLoop) != 0;
    // An endless loop blocks no-stop requests until a sound without that flag sets a new end.
    playingUntil_ = loop && exists ? std::numeric_limits<int64_t>::max() : now + duration;
    output_.Start(path, flags, loop, exists);
}

} // namespace quintaro
