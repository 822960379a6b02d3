#pragma once
// One sound at a time, as the game's wave player works: a new effect cuts off whatever plays,
// and a request with the do-not-stop flag is dropped while another sound still plays.
#include "ports/clock.h"
#include "ports/file_system.h"
#include "ports/sound_output.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quintaro {

namespace sound_flags {
constexpr int kAsync = 1;
constexpr int kLoop = 8;
constexpr int kNoStop = 16;
} // namespace sound_flags

// Playing time of a WAV file in milliseconds, from its header; nothing when it is no WAV.
std::optional<int64_t> WavDurationMs(const std::string &bytes);

class SoundChannel {
  public:
    SoundChannel(SoundOutput &output, Clock &clock, FileSystem &files)
        : output_(output), clock_(clock), files_(files) {}

    void Play(const std::string &path, int flags);

    // The player's sound switch (presentation/sounds.h); the channel plays what it is given.
    bool switchedOn = true;

  private:
    int64_t DurationOf(const std::string &path, bool &exists);

    SoundOutput &output_;
    Clock &clock_;
    FileSystem &files_;
    int64_t playingUntil_ = 0;
    std::map<std::string, std::optional<int64_t>> durations_;
};

} // namespace quintaro
