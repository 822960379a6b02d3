// The big celebrations for a run of won doublings: a brass fanfare and a sung "amen" chord
// progression with bells.
#include "instruments.h"
#include "recipes.h"

namespace quintaro::sound {

namespace {

// The pitch sags 6% over the stroke, and the upper partials carry larger decay rates, so the tone
// darkens as it dies. Sustain is 0 and the decay lasts the whole 0.6 s, so hardly any level is
// left to release. The filtered noise burst stands for the stick.
void addTimpani(Buffer &buffer, double at, double frequency, double amplitude) {
    Tone drum;
    drum.frequency = frequency;
    drum.endFrequency = frequency * 0.94;
    drum.duration = 0.6;
    drum.amplitude = amplitude;
    drum.envelope = {0.004, 0.6, 0, 0.3};
    drum.partials = {{1, 1, 2}, {1.5, 0.4, 5}, {1.98, 0.25, 7}};
    addTone(buffer, at, drum);
    addNoise(buffer, at, {0.05, amplitude * 0.3, 0.01, 1500, 80}, 61);
}

} // namespace

Buffer makeExcellentFanfare() {
    Buffer sound = silence(2.4);
    // "Ta-ta-ta taaa", then the full chord.
    double at = 0;
    for (int note : {67, 67, 67}) {
        addTone(sound, at, brass(noteFrequency(note), 0.1, 0.45));
        at += 0.14;
    }
    // Three steps of 0.14 s put this note at 0.42 s and the chord at 0.97 s. With its release the
    // note lasts until 0.99 s, so it runs into the chord without a gap.
    addTone(sound, at, brass(noteFrequency(72), 0.45, 0.5));
    const double chordAt = at + 0.55;
    for (int note : {60, 64, 67, 72, 76}) {
        addTone(sound, chordAt, brass(noteFrequency(note), 0.95, 0.3));
    }
    addTimpani(sound, chordAt, noteFrequency(36), 0.8);
    const int sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        addTone(sound, chordAt + 0.1 + 0.07 * i, bell(noteFrequency(sparkle[i]), 0.5, 0.18));
    }
    lowPass(sound, 4200);
    addReverb(sound, 0.3);
    // Levelling comes after the reverb, which changes the peak. The fade follows, as it can only
    // lower samples and brings the end to zero.
    normalise(sound, 0.85);
    fadeEdges(sound, 0.003, 0.3);
    return sound;
}

Buffer makeHallelujah() {
    Buffer sound = silence(3.3);
    // C major, F major over C, and C major again, held longest.
    struct Chord {
        double at;
        double length;
        std::vector<int> notes;
    };
    // Each chord rings on past its length by choirNote's release of 0.35 s, so neighbours overlap.
    // The last one ends at 1.9 + 1.05 + 0.35 = 3.3 s, exactly the buffer's length; lengthen both
    // together.
    const Chord chords[] = {{0.0, 0.85, {48, 60, 64, 67, 72}},
                            {0.95, 0.85, {48, 60, 65, 69, 72}},
                            {1.9, 1.05, {48, 60, 64, 67, 72, 76}}};
    std::uint32_t seed = 900;
    for (const Chord &chord : chords) {
        for (int note : chord.notes) {
            // A new seed for each note gives its voices their own detuning and vibrato.
            mixInto(sound, choirNote(noteFrequency(note), chord.length, 0.35, seed++), chord.at, 1);
        }
    }
    addTimpani(sound, 1.9, noteFrequency(36), 0.6);
    const int sparkle[] = {84, 88, 91, 96, 91, 100};
    for (int i = 0; i < 6; ++i) {
        addTone(sound, 1.95 + 0.08 * i, bell(noteFrequency(sparkle[i]), 0.6, 0.12));
    }
    addReverb(sound, 0.45);
    normalise(sound, 0.85);
    fadeEdges(sound, 0.01, 0.4);
    return sound;
}

} // namespace quintaro::sound
