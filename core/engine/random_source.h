#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace quintaro {

// The program's one random generator of uniform numbers in [0, 1). Reseeding mixes the time
// into the running state instead of restarting the sequence, so two draws within the same
// clock tick still differ. Scripted values, when queued, come out first.
class RandomSource {
  public:
    explicit RandomSource(uint64_t seed) : engine_(seed) {}

    double Uniform();
    void Reseed(int64_t timeOfDayMicros);
    void Queue(const std::vector<double> &values) {
        queued_.insert(queued_.end(), values.begin(), values.end());
    }

  private:
    std::mt19937_64 engine_;
    std::deque<double> queued_;
};

} // namespace quintaro
