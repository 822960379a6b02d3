// Sounds of handling the table: the click, cards landing and turning, the hold toggle and the
// drumroll before a doubling.
#include "instruments.h"
#include "recipes.h"

namespace quintaro::sound {

namespace {

// A card sliding in and landing: a short swish, then a soft tap.
Buffer cardSound(double swishHz, double tapHz, double swishTime, std::uint32_t seed) {
    // The tap begins at 80% of the swish and lasts 0.07 s with its release, so it ends inside the
    // extra 0.12 s: at 0.126 s of 0.19 s for a 0.07 s swish.
    Buffer sound = silence(swishTime + 0.12);
    // The attack takes half the swish, so it swells rather than strikes; the band spans two
    // octaves, such as 800 to 3200 Hz.
    addNoise(sound, 0,
             {swishTime, 0.55, swishTime * 0.45, swishHz, swishHz * 0.25, swishTime * 0.5}, seed);
    addNoise(sound, swishTime * 0.8, {0.04, 0.7, 0.006, 6000, 1200}, seed + 1);
    Tone tap;
    tap.frequency = tapHz;
    tap.endFrequency = tapHz * 0.7;
    tap.duration = 0.03;
    tap.amplitude = 0.45;
    tap.envelope = {0.001, 0.03, 0, 0.04};
    addTone(sound, swishTime * 0.8, tap);
    // The amplitudes above only balance the layers against each other; the final level is set
    // here.
    normalise(sound, 0.7);
    fadeEdges(sound, 0.002, 0.02);
    return sound;
}

} // namespace

Buffer makeClick() {
    Buffer sound = silence(0.04);
    addNoise(sound, 0, {0.03, 0.6, 0.003, 9000, 1500}, 11);
    Tone tick;
    tick.frequency = 2400;
    tick.duration = 0.012;
    tick.amplitude = 0.5;
    tick.envelope = {0.0005, 0.012, 0, 0.01};
    tick.partials = {{1, 1, 0}, {1.5, 0.3, 0}};
    addTone(sound, 0, tick);
    normalise(sound, 0.55);
    fadeEdges(sound, 0.0005, 0.01);
    return sound;
}

Buffer makeCardFlick(int position) {
    // Position 1 is the unshifted pitch; position 2 gives 1.07, so the swish filter moves to 3424
    // Hz and the tap to about 203 Hz.
    const double pitch = 1 + 0.07 * (position - 1);
    return cardSound(3200 * pitch, 190 * pitch, 0.07, 20 + static_cast<std::uint32_t>(position));
}

Buffer makeCardTurn() {
    return cardSound(2000, 150, 0.11, 31);
}

Buffer makeHoldToggle() {
    Buffer sound = silence(0.16);
    // The notes are a fifth apart, about 784 and 1175 Hz. The second starts 5 ms before the first
    // is released and ends at 0.155 s, just inside the buffer.
    for (auto [at, note] : {std::pair{0.0, 79}, std::pair{0.045, 86}}) {
        Tone blip;
        blip.frequency = noteFrequency(note);
        blip.duration = 0.05;
        blip.amplitude = 0.5;
        blip.envelope = {0.003, 0.05, 0.3, 0.06};
        blip.partials = {{1, 1, 0}, {2, 0.2, 20}, {3, 0.08, 30}};
        addTone(sound, at, blip);
    }
    normalise(sound, 0.6);
    fadeEdges(sound, 0.001, 0.02);
    return sound;
}

Buffer makeDrumroll() {
    constexpr double kRoll = 1.3, kStrokes = 26;
    Buffer sound = silence(1.75);
    // 1.3 * 26 is 33.8, so strokes 0 to 33 sound, the last at about 1.27 s; the accent follows at
    // 1.34 s.
    for (int stroke = 0; stroke < kRoll * kStrokes; ++stroke) {
        const double at = stroke / kStrokes;
        const double crescendo = 0.25 + 0.6 * at / kRoll;
        // Alternate hands are never quite equal.
        addSnare(sound, at, crescendo * (stroke % 2 ? 0.85 : 1.0),
                 100 + static_cast<std::uint32_t>(stroke));
    }
    // The closing accent: snare, bass drum and a cymbal.
    addSnare(sound, kRoll + 0.04, 1.2, 99);
    Tone kick;
    kick.frequency = 110;
    kick.endFrequency = 50;
    kick.duration = 0.12;
    kick.amplitude = 1.0;
    kick.envelope = {0.002, 0.12, 0, 0.1};
    kick.partials = {{1, 1, 0}, {2, 0.3, 10}};
    addTone(sound, kRoll + 0.04, kick);
    // This burst ends at 1.74 s, which the 1.75 s buffer just holds; lengthening the roll needs a
    // longer buffer too.
    addNoise(sound, kRoll + 0.04, {0.4, 0.35, 0.14, 11000, 4500, 0.002}, 98);
    // Reverb adds to the level, so it has to come before the normalising.
    addReverb(sound, 0.2);
    normalise(sound, 0.85);
    fadeEdges(sound, 0.002, 0.05);
    return sound;
}

} // namespace quintaro::sound
