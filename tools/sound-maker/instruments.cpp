/*
 * Builds instrument voices from the synth's tones and noise bursts. The bell and brass only
 * describe a Tone, which the caller renders with addTone, while the choir note comes back as a
 * rendered buffer to be mixed in and the snare is added straight to the caller's buffer. No state
 * survives a call: the random parts are drawn from the seed passed in, so repeating a seed repeats
 * the sound.
 */
#include "instruments.h"

#include <cmath>
#include <random>
#include <tuple>

namespace quintaro::sound {

Tone bell(double frequency, double duration, double amplitude) {
    Tone tone;
    tone.frequency = frequency;
    tone.duration = duration;
    tone.amplitude = amplitude;
    tone.envelope = {0.002, duration, 0.0, 0.2};
    // Ratios that are not whole numbers sound metallic; the higher ones fade faster.
    tone.partials = {{1, 1, 2.5}, {2.76, 0.35, 7}, {5.40, 0.15, 14}, {8.93, 0.06, 22}};
    return tone;
}

std::vector<Partial> sawPartials(int count) {
    std::vector<Partial> partials;
    for (int n = 1; n <= count; ++n) {
        partials.push_back({static_cast<double>(n), 1.0 / n, 0});
    }
    return partials;
}

Tone brass(double frequency, double duration, double amplitude) {
    Tone tone;
    tone.frequency = frequency;
    tone.duration = duration;
    tone.amplitude = amplitude;
    tone.envelope = {0.035, 0.12, 0.75, 0.12};
    tone.partials = {{1, 1, 0},    {2, 0.75, 0}, {3, 0.55, 0.5}, {4, 0.4, 1},
                     {5, 0.28, 2}, {6, 0.18, 3}, {7, 0.1, 4},    {8, 0.06, 5}};
    // Short notes stay straight: 0.1 s gets no vibrato, 0.45 s does.
    tone.vibratoDepth = duration > 0.4 ? 0.12 : 0;
    return tone;
}

Buffer choirNote(double frequency, double duration, double amplitude, std::uint32_t seed) {
    constexpr double kRelease = 0.35;
    Buffer voices = silence(duration + kRelease);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> cents(-9, 9), rate(4.6, 5.8);
    for (int voice = 0; voice < 4; ++voice) {
        Tone tone;
        // 1200 cents make an octave, so 9 cents raise 440 Hz to about 442.3 Hz.
        tone.frequency = frequency * std::pow(2.0, cents(random) / 1200);
        tone.duration = duration;
        tone.amplitude = 1;
        tone.envelope = {0.18, 0.2, 0.85, kRelease};
        tone.partials = sawPartials(14);
        tone.vibratoDepth = 0.14;
        tone.vibratoRate = rate(random);
        addTone(voices, 0, tone);
    }
    // The vowel "ah": three formant bands summed.
    Buffer sung = silence(duration + kRelease);
    for (auto [centre, q, gain] : {std::tuple{730.0, 4.0, 1.0}, std::tuple{1090.0, 5.0, 0.55},
                                   std::tuple{2440.0, 7.0, 0.25}}) {
        // Each band filters a fresh copy of the voices. The centres stay fixed whatever the pitch,
        // which keeps the vowel the same from note to note.
        Buffer band = voices;
        bandPass(band, centre, q);
        mixInto(sung, band, 0, gain * amplitude);
    }
    return sung;
}

void addSnare(Buffer &buffer, double at, double amplitude, std::uint32_t seed) {
    addNoise(buffer, at, {0.09, amplitude, 0.022, 7500, 900, 0.0008}, seed);
    Tone body;
    body.frequency = 200;
    body.endFrequency = 170;
    body.duration = 0.03;
    body.amplitude = amplitude * 0.5;
    body.envelope = {0.001, 0.03, 0.0, 0.03};
    addTone(buffer, at, body);
}

} // namespace quintaro::sound
