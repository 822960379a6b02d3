#pragma once
// Small synthesis kit: tones with envelopes and partials, noise bursts, filters and a room
// reverb, all on mono float buffers at one sample rate.
#include <cstdint>
#include <vector>

namespace quintaro::sound {

constexpr int kSampleRate = 22050;

using Buffer = std::vector<float>;

Buffer silence(double seconds);
int toSamples(double seconds);

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
double noteFrequency(int midiNote);

// Attack, decay to the sustain level while the note is held, then release after it.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};

// One sine component of a tone: frequency ratio to the fundamental, gain, and an extra
// exponential decay (per second) so that high partials die away first, as in bells.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 0;
};

struct Tone {
    double frequency = 440;
    double endFrequency = 0; // > 0: glide to it over the held duration
    double duration = 0.2;   // how long the note is held, release comes after
    double amplitude = 0.5;
    Envelope envelope;
    std::vector<Partial> partials = std::vector<Partial>(1); // one plain sine
    double vibratoDepth = 0;                                 // in semitones
    double vibratoRate = 5.5;
    double tremoloDepth = 0; // 0..1
    double tremoloRate = 5;
};

// Mixes the tone into `buffer` starting at `at` seconds; with `wrap`, what runs past the end
// continues at the start, which is how loops stay seamless.
void addTone(Buffer &buffer, double at, const Tone &tone, bool wrap = false);

// A burst of noise with an instant attack and exponential decay, band-limited by filters.
struct NoiseBurst {
    double duration = 0.05;
    double amplitude = 0.5;
    double decayTime = 0.02; // time for the level to fall to about a third
    double lowPassHz = 8000; // 0: none
    double highPassHz = 0;   // 0: none
    double attack = 0.001;
};
void addNoise(Buffer &buffer, double at, const NoiseBurst &burst, std::uint32_t seed,
              bool wrap = false);

// Mixes `source` into `target` at `at` seconds with a gain.
void mixInto(Buffer &target, const Buffer &source, double at, double gain, bool wrap = false);

// Filters in place. With `circular`, the filter runs over the buffer twice and keeps the second
// pass, so that its state at the start is the one it has at the end.
void lowPass(Buffer &buffer, double cutoffHz, bool circular = false);
void highPass(Buffer &buffer, double cutoffHz, bool circular = false);
void bandPass(Buffer &buffer, double centreHz, double q, bool circular = false);

// A light room: a few comb and all-pass filters mixed under the dry sound.
void addReverb(Buffer &buffer, double wet, bool circular = false);

// Scales the buffer so that its largest sample is `peak` (of full scale 1).
void normalise(Buffer &buffer, double peak);

// Short fades at both ends, so that no sound starts or stops with a click.
void fadeEdges(Buffer &buffer, double fadeIn, double fadeOut);

} // namespace quintaro::sound
