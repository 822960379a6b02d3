// Sounds of a hand's outcome: two chimes for a win, two different sounds for a loss.
#include "instruments.h"
#include "recipes.h"

namespace quintaro::sound {

Buffer makeWinChime(bool second) {
    // The first chime climbs a major triad; the second answers higher and faster.
    const std::vector<int> notes =
        second ? std::vector<int>{88, 91, 96, 100} : std::vector<int>{84, 88, 91};
    const double step = second ? 0.065 : 0.09;
    Buffer sound = silence(1.3);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        addTone(sound, step * static_cast<double>(i),
                bell(noteFrequency(notes[i]), last ? 0.8 : 0.5, last ? 0.5 : 0.4));
        // A soft octave below gives the chime some body.
        addTone(sound, step * static_cast<double>(i),
                bell(noteFrequency(notes[i] - 12), 0.4, 0.15));
    }
    addReverb(sound, 0.25);
    normalise(sound, 0.8);
    fadeEdges(sound, 0.001, 0.15);
    return sound;
}

Buffer makeLose() {
    // A slow, sagging "wah wah wah waaah".
    Buffer sound = silence(2.05);
    const int notes[] = {67, 66, 65, 64};
    double at = 0;
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Tone tone = brass(noteFrequency(notes[i] - 12), last ? 0.85 : 0.26, 0.5);
        tone.endFrequency = tone.frequency * (last ? 0.97 : 0.985);
        tone.vibratoDepth = last ? 0.35 : 0;
        tone.vibratoRate = 6;
        tone.envelope = {0.04, 0.15, 0.7, last ? 0.3 : 0.08};
        addTone(sound, at, tone);
        at += 0.34;
    }
    lowPass(sound, 1400);
    addReverb(sound, 0.15);
    normalise(sound, 0.8);
    fadeEdges(sound, 0.002, 0.1);
    return sound;
}

Buffer makeShutdown() {
    // A machine winding down: a falling hum and a last low thump.
    Buffer sound = silence(1.6);
    Tone hum;
    hum.frequency = 520;
    hum.endFrequency = 45;
    hum.duration = 1.2;
    hum.amplitude = 0.5;
    hum.envelope = {0.01, 1.2, 0.15, 0.2};
    hum.partials = sawPartials(10);
    addTone(sound, 0, hum);
    Tone fifth = hum;
    fifth.frequency *= 1.5;
    fifth.endFrequency *= 1.5;
    fifth.amplitude = 0.2;
    addTone(sound, 0, fifth);
    lowPass(sound, 1200);
    Tone thump;
    thump.frequency = 90;
    thump.endFrequency = 40;
    thump.duration = 0.15;
    thump.amplitude = 0.6;
    thump.envelope = {0.003, 0.15, 0, 0.15};
    addTone(sound, 1.15, thump);
    normalise(sound, 0.8);
    fadeEdges(sound, 0.003, 0.1);
    return sound;
}

} // namespace quintaro::sound
