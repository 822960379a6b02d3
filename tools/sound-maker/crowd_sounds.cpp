// The crowd: applause made of many single claps, and a cheer of voices over it.
#include "instruments.h"
#include "recipes.h"

#include <cmath>
#include <random>

namespace quintaro::sound {

namespace {

// Claps at random moments; their rate swells in, holds, then dies away.
Buffer applause(double seconds, double claps, std::uint32_t seed) {
    Buffer sound = silence(seconds);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const int count = static_cast<int>(claps * seconds);
    for (int i = 0; i < count; ++i) {
        const double at = unit(random) * (seconds - 0.05);
        const double swell = std::min(1.0, at / 0.25);
        const double fade = std::min(1.0, (seconds - at) / (seconds * 0.45));
        if (unit(random) > swell * fade) {
            continue;
        }
        // Hands of different size: each clap has its own colour.
        const double colour = 0.7 + 0.6 * unit(random);
        addNoise(sound, at,
                 {0.04, 0.3 + 0.5 * unit(random), 0.007 * colour, 3500 * colour, 600 * colour},
                 seed + static_cast<std::uint32_t>(i));
    }
    return sound;
}

} // namespace

Buffer makeApplause() {
    Buffer sound = applause(2.3, 70, 500);
    addReverb(sound, 0.3);
    normalise(sound, 0.75);
    fadeEdges(sound, 0.01, 0.3);
    return sound;
}

Buffer makeCheer() {
    constexpr double kLength = 2.4;
    Buffer voices = silence(kLength);
    std::mt19937 random(700);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int voice = 0; voice < 12; ++voice) {
        // Each "yeah!" jumps up and slides back down, a little out of step with the others.
        const double start = unit(random) * 0.25;
        const double pitch = 170 + unit(random) * 190;
        const double held = 1.1 + unit(random) * 0.6;
        Tone shout;
        shout.frequency = pitch * 1.35;
        shout.endFrequency = pitch * 0.8;
        shout.duration = held;
        shout.amplitude = 0.5 + 0.5 * unit(random);
        shout.envelope = {0.06, 0.3, 0.55, 0.35};
        shout.partials = sawPartials(12);
        shout.vibratoDepth = 0.4;
        shout.vibratoRate = 5 + unit(random) * 2;
        Buffer one = silence(held + 0.4);
        addTone(one, 0, shout);
        // An open "eh" vowel.
        Buffer sung = silence(held + 0.4);
        for (auto [centre, gain] :
             {std::pair{600.0, 1.0}, std::pair{1800.0, 0.6}, std::pair{2600.0, 0.2}}) {
            Buffer band = one;
            bandPass(band, centre, 5);
            mixInto(sung, band, 0, gain);
        }
        mixInto(voices, sung, start, 1);
    }
    normalise(voices, 1);
    Buffer sound = applause(kLength, 60, 800);
    normalise(sound, 0.6);
    mixInto(sound, voices, 0, 0.8);
    addReverb(sound, 0.3);
    normalise(sound, 0.8);
    fadeEdges(sound, 0.01, 0.35);
    return sound;
}

} // namespace quintaro::sound
