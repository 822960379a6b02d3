// The attract-mode music: eight bars of a relaxed lounge tune (vibraphone, electric piano,
// walking bass, brushes) that loops without a seam. Everything is mixed with wrap-around and
// the filters and the room run circularly, so the end flows into the start.
#include "recipes.h"

#include <array>
#include <cmath>

namespace quintaro::sound {

namespace {

constexpr double kBeat = 60.0 / 144;
constexpr int kBars = 8;
constexpr int kBeats = kBars * 4;

// Off-beat eighths are swung: "and" falls two thirds into the beat.
double swung(double beat) {
    const double whole = std::floor(beat);
    return (beat - whole == 0.5 ? whole + 2.0 / 3 : beat) * kBeat;
}

struct Note {
    double beat;
    double length; // in beats
    int pitch;     // MIDI note
};

constexpr std::array<Note, 33> kMelody = {{
    {0, 1.5, 76},  {1.5, 0.5, 79},  {2, 1, 83},      {3, 1, 81},                     // Cmaj7
    {4, 1, 79},    {5, 0.5, 76},    {5.5, 0.5, 73},  {6, 2, 76},                     // A7
    {8, 1.5, 77},  {9.5, 0.5, 76},  {10, 1, 74},     {11, 1, 72},                    // Dm7
    {12, 1, 71},   {13, 0.5, 74},   {13.5, 0.5, 77}, {14, 1.5, 77}, {15.5, 0.5, 74}, // G7
    {16, 1.5, 79}, {17.5, 0.5, 76}, {18, 1, 74},     {19, 1, 71},                    // Em7
    {20, 1, 73},   {21, 0.5, 76},   {21.5, 0.5, 79}, {22, 1.5, 81}, {23.5, 0.5, 79}, // A7
    {24, 1, 77},   {25, 1, 74},     {26, 1, 72},     {27, 1, 77},                    // Dm7
    {28, 2, 76},   {30, 1, 74},     {31, 1, 71},                                     // G7
}};

// Per bar: the piano's voicing (without root) and the bass line's four quarter notes, whose
// last note leads a semitone into the next bar's root.
struct Bar {
    std::array<int, 4> voicing;
    std::array<int, 4> bass;
};
constexpr std::array<Bar, kBars> kBarsOfTune = {{
    {{52, 55, 59, 62}, {48, 52, 55, 46}}, // Cmaj7
    {{55, 61, 64, 67}, {45, 49, 52, 51}}, // A7
    {{53, 57, 60, 64}, {50, 53, 57, 44}}, // Dm7
    {{53, 59, 64, 65}, {43, 47, 50, 41}}, // G7
    {{55, 59, 62, 66}, {40, 43, 47, 46}}, // Em7
    {{55, 61, 64, 67}, {45, 49, 52, 51}}, // A7
    {{53, 57, 60, 64}, {50, 53, 57, 44}}, // Dm7
    {{53, 59, 64, 65}, {43, 47, 50, 49}}, // G7
}};

Tone vibraphone(int pitch, double beats) {
    Tone tone;
    tone.frequency = noteFrequency(pitch);
    tone.duration = beats * kBeat;
    tone.amplitude = 0.22;
    tone.envelope = {0.004, 1.2, 0.45, 0.45};
    tone.partials = {{1, 1, 0.6}, {4, 0.18, 6}, {10, 0.04, 18}};
    tone.tremoloDepth = 0.25;
    tone.tremoloRate = 5.2;
    return tone;
}

Tone electricPiano(int pitch, double beats) {
    Tone tone;
    tone.frequency = noteFrequency(pitch);
    tone.duration = beats * kBeat;
    tone.amplitude = 0.07;
    tone.envelope = {0.006, 0.9, 0.35, 0.3};
    tone.partials = {{1, 1, 0.5}, {2, 0.3, 3}, {3, 0.08, 6}, {7, 0.04, 25}};
    return tone;
}

Tone bass(int pitch) {
    Tone tone;
    tone.frequency = noteFrequency(pitch);
    tone.duration = 0.85 * kBeat;
    tone.amplitude = 0.3;
    tone.envelope = {0.012, 0.25, 0.6, 0.08};
    tone.partials = {{1, 1, 0}, {2, 0.5, 1}, {3, 0.18, 3}, {4, 0.06, 5}};
    return tone;
}

void addRide(Buffer &music, double at, double level, std::uint32_t seed) {
    addNoise(music, at, {0.25, 0.035 * level, 0.07, 11000, 5500}, seed, true);
    Tone ping;
    ping.frequency = 4100;
    ping.duration = 0.3;
    ping.amplitude = 0.012 * level;
    ping.envelope = {0.001, 0.3, 0, 0.1};
    ping.partials = {{1, 1, 8}, {1.34, 0.6, 10}, {1.81, 0.4, 12}};
    addTone(music, at, ping, true);
}

} // namespace

Buffer makeMusicLoop() {
    Buffer music = silence(kBeats * kBeat);
    for (const Note &note : kMelody) {
        addTone(music, swung(note.beat), vibraphone(note.pitch, note.length), true);
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar &chords = kBarsOfTune[static_cast<std::size_t>(bar)];
        const double first = bar * 4.0;
        // Piano on the one and, pushed, on the "and" of three.
        for (double hit : {first, first + 2.5}) {
            for (int pitch : chords.voicing) {
                addTone(music, swung(hit), electricPiano(pitch, 1.2), true);
            }
        }
        for (int beat = 0; beat < 4; ++beat) {
            addTone(music, (first + beat) * kBeat,
                    bass(chords.bass[static_cast<std::size_t>(beat)]), true);
        }
        // Ride: "ding, ding-a ding, ding-a"; brushes sweep on two and four.
        const auto seed = static_cast<std::uint32_t>(bar * 10);
        for (double ride : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) {
            addRide(music, swung(first + ride), ride == 1.5 || ride == 3.5 ? 0.6 : 1.0,
                    seed + static_cast<std::uint32_t>(ride * 2));
        }
        for (double sweep : {1.0, 3.0}) {
            addNoise(music, (first + sweep) * kBeat - 0.05, {0.22, 0.05, 0.09, 7000, 2200, 0.05},
                     seed + 7, true);
        }
    }
    lowPass(music, 7000, true);
    addReverb(music, 0.3, true);
    normalise(music, 0.6);
    return music;
}

} // namespace quintaro::sound
