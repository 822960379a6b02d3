#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace quintaro {

// The program's one random generator of uniform numbers in [0, 1): xoshiro256**, whose state
// is four words. Reseeding mixes the time into the running state instead of restarting the
// sequence, so two draws within the same clock tick still differ; the game reseeds before
// every card, so the mix is a few multiplications, not a fresh seeding. Scripted values, when
// queued, come out first.
class RandomSource {
  public:
    // timeOfDayMicros reads the clock for ReseedFromClock; without it the time counts as 0.
    explicit RandomSource(uint64_t seed, std::function<int64_t()> timeOfDayMicros = {});

    double Uniform();
    void Reseed(int64_t timeOfDayMicros);
    // The game's rule before each card and each raise: reseed with the time of day.
    void ReseedFromClock() { Reseed(timeOfDayMicros_ ? timeOfDayMicros_() : 0); }
    void Queue(const std::vector<double> &values) {
        queued_.insert(queued_.end(), values.begin(), values.end());
    }

  private:
    uint64_t Next();

    std::array<uint64_t, 4> state_{};
    std::deque<double> queued_;
    std::function<int64_t()> timeOfDayMicros_;
};

} // namespace quintaro
