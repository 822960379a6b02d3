#include "engine/random_source.h"

namespace quintaro {

double RandomSource::Uniform() {
    if (!queued_.empty()) {
        const double value = queued_.front();
        queued_.pop_front();
        return value;
    }
    // 53 random bits: uniform in [0, 1) and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomSource::Reseed(int64_t timeOfDayMicros) {
    std::seed_seq mix{static_cast<uint32_t>(engine_()), static_cast<uint32_t>(engine_() >> 32),
                      static_cast<uint32_t>(timeOfDayMicros),
                      static_cast<uint32_t>(static_cast<uint64_t>(timeOfDayMicros) >> 32)};
    engine_.seed(mix);
}

} // namespace quintaro
