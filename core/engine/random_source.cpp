#include "engine/random_source.h"

#include <bit>
#include <utility>

namespace quintaro {
namespace {

// SplitMix64: spreads a counter over well-mixed words, for seeding and for the time's mix.
uint64_t SplitMix(uint64_t &counter) {
    uint64_t z = counter += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

} // namespace

RandomSource::RandomSource(uint64_t seed, std::function<int64_t()> timeOfDayMicros)
    : timeOfDayMicros_(std::move(timeOfDayMicros)) {
    for (uint64_t &word : state_)
        word = SplitMix(seed);
}

uint64_t RandomSource::Next() {
    const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

double RandomSource::Uniform() {
    if (!queued_.empty()) {
        const double value = queued_.front();
        queued_.pop_front();
        return value;
    }
    // 53 random bits: uniform in [0, 1) and never 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

void RandomSource::Reseed(int64_t timeOfDayMicros) {
    auto counter = static_cast<uint64_t>(timeOfDayMicros) ^ Next();
    for (uint64_t &word : state_)
        word ^= SplitMix(counter);
    // The one state the generator cannot leave; the mix could land on it only by a fluke.
    if (state_ == std::array<uint64_t, 4>{})
        state_[0] = 1;
}

} // namespace quintaro
