/*
 * Turns descriptions of tones and noise into samples and shapes the result. Tones, noise and mixes
 * are summed onto a buffer the caller has already sized, all through addSample, which drops or
 * wraps what runs past the end. Filters and reverb then rewrite the whole buffer in place through
 * runFilter, so they affect only what was added before them. Levelling belongs after those steps,
 * because sums and echoes change the peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quintaro::sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The release starts from the level reached at the moment of letting go, not from the sustain
// level, so a short note does not jump. With attack 0.035, decay 0.12 and sustain 0.75, a note
// held 0.1 s is at about 0.865 when released, and at a quarter of that halfway through the
// release. A zero attack or decay is skipped, never divided by.
double envelopeLevel(const Envelope &e, double t, double held) {
    auto sustained = [&](double at) {
        if (at < e.attack) {
            return at / e.attack;
        }
        if (at < e.attack + e.decay) {
            return 1 - (1 - e.sustain) * (at - e.attack) / e.decay;
        }
        return e.sustain;
    };
    if (t < held) {
        return sustained(t);
    }
    const double released = (t - held) / e.release;
    return released >= 1 ? 0 : sustained(held) * (1 - released) * (1 - released);
}

// With wrap, a sample 5 places past the end lands on index 5, which makes loops seamless. Without
// it, the tail is cut off.
void addSample(Buffer &buffer, long index, double value, bool wrap) {
    const long size = static_cast<long>(buffer.size());
    if (wrap) {
        index %= size;
    }
    if (index >= 0 && index < size) {
        buffer[static_cast<std::size_t>(index)] += static_cast<float>(value);
    }
}

// Runs `step` over the samples; circular filters see the buffer twice.
template <typename Step> void runFilter(Buffer &buffer, bool circular, Step step) {
    // This first pass discards its output and leaves the samples alone. It only fills the filter's
    // memory, so the second pass begins as if the end of the loop had just played.
    if (circular) {
        for (float sample : buffer) {
            step(sample);
        }
    }
    for (float &sample : buffer) {
        sample = static_cast<float>(step(sample));
    }
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Band pass with a peak gain of 1 at the centre.
Biquad bandPassFilter(double centre, double q) {
    const double w = kTwoPi * centre / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    // Dividing everything by a0 here spares Biquad a sixth coefficient. A larger q gives a
    // narrower band.
    return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

// An echo that feeds itself. The damping dulls each round, so high frequencies die sooner, and
// feedback must stay below 1 for the echoes to fade. The slot is read before it is overwritten,
// since it holds the sample from one full delay ago.
class Comb {
  public:
    Comb(int delay, double feedback)
        : line_(static_cast<std::size_t>(delay)), feedback_(feedback) {}
    double operator()(double x) {
        const double out = line_[at_];
        damped_ = out * 0.7 + damped_ * 0.3;
        line_[at_] = static_cast<float>(x + damped_ * feedback_);
        at_ = (at_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    double feedback_;
    double damped_ = 0;
    std::size_t at_ = 0;
};

// Multiplies echoes: a single 1 comes out as -0.5 at once, then as 1, 0.5, 0.25 and so on, one
// delay apart.
class AllPass {
  public:
    explicit AllPass(int delay) : line_(static_cast<std::size_t>(delay)) {}
    double operator()(double x) {
        const double delayed = line_[at_];
        const double out = delayed - 0.5 * x;
        line_[at_] = static_cast<float>(x + 0.5 * delayed);
        at_ = (at_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    std::size_t at_ = 0;
};

} // namespace

int toSamples(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

Buffer silence(double seconds) {
    return Buffer(static_cast<std::size_t>(toSamples(seconds)), 0.0F);
}

// Note 69 is 440 Hz and twelve notes double it, so 57 gives 220 Hz.
double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void addTone(Buffer &buffer, double at, const Tone &tone, bool wrap) {
    const int length = toSamples(tone.duration + tone.envelope.release);
    const long start = toSamples(at);
    // Phase is accumulated in cycles per partial. Computing it from t alone would make the wave
    // jump whenever glide or vibrato changes the frequency.
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double frequency = tone.frequency;
        if (tone.endFrequency > 0) {
            const double progress = std::min(1.0, t / tone.duration);
            // The glide moves by equal ratios: from 520 to 45 Hz, the halfway point is about 153
            // Hz. It stays at the end pitch during the release.
            frequency *= std::pow(tone.endFrequency / tone.frequency, progress);
        }
        if (tone.vibratoDepth > 0) {
            // Vibrato fades in, as a player's would.
            const double depth = tone.vibratoDepth * std::min(1.0, t / 0.25);
            frequency *= std::pow(2.0, depth / 12 * std::sin(kTwoPi * tone.vibratoRate * t));
        }
        double value = 0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial &partial = tone.partials[p];
            phases[p] += frequency * partial.ratio / kSampleRate;
            phases[p] -= std::floor(phases[p]);
            // Partials at or above half the sample rate would fold back as false tones, so they
            // are muted. Their phase still advances.
            if (frequency * partial.ratio < kSampleRate / 2.0) {
                value += partial.gain * std::exp(-partial.decay * t) * std::sin(kTwoPi * phases[p]);
            }
        }
        double level = tone.amplitude * envelopeLevel(tone.envelope, t, tone.duration);
        if (tone.tremoloDepth > 0) {
            // A depth of 0.25 swings the level between 1 and 0.75, never above the envelope.
            level *= 1 - tone.tremoloDepth * 0.5 * (1 + std::sin(kTwoPi * tone.tremoloRate * t));
        }
        addSample(buffer, start + i, value * level, wrap);
    }
}

void addNoise(Buffer &buffer, double at, const NoiseBurst &burst, std::uint32_t seed, bool wrap) {
    Buffer noise(static_cast<std::size_t>(toSamples(burst.duration)), 0.0F);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> white(-1.0F, 1.0F);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / burst.attack);
        noise[i] = static_cast<float>(white(random) * attack * std::exp(-t / burst.decayTime));
    }
    // The burst is filtered in its own buffer, so sounds already in the target are untouched.
    if (burst.lowPassHz > 0) {
        lowPass(noise, burst.lowPassHz);
    }
    if (burst.highPassHz > 0) {
        highPass(noise, burst.highPassHz);
    }
    mixInto(buffer, noise, at, burst.amplitude, wrap);
}

void mixInto(Buffer &target, const Buffer &source, double at, double gain, bool wrap) {
    const long start = toSamples(at);
    for (std::size_t i = 0; i < source.size(); ++i) {
        addSample(target, start + static_cast<long>(i), source[i] * gain, wrap);
    }
}

void lowPass(Buffer &buffer, double cutoffHz, bool circular) {
    // Two one-pole stages for a gentler, rounder top.
    const double k = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double first = 0, second = 0;
    runFilter(buffer, circular, [&](double x) {
        first += k * (x - first);
        second += k * (first - second);
        return second;
    });
}

void highPass(Buffer &buffer, double cutoffHz, bool circular) {
    const double k = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double low = 0;
    runFilter(buffer, circular, [&](double x) {
        low += k * (x - low);
        // What the one-pole low pass leaves behind is the high part.
        return x - low;
    });
}

void bandPass(Buffer &buffer, double centreHz, double q, bool circular) {
    Biquad filter = bandPassFilter(centreHz, q);
    runFilter(buffer, circular, [&](double x) { return filter(x); });
}

void addReverb(Buffer &buffer, double wet, bool circular) {
    std::vector<Comb> combs;
    for (int delay : {1116, 1188, 1277, 1356}) {
        // The halved delays are 558, 594, 638 and 678 samples, unequal so that their echoes do not
        // coincide.
        combs.emplace_back(delay / 2, 0.78);
    }
    AllPass first(278), second(113);
    runFilter(buffer, circular, [&](double x) {
        double room = 0;
        for (Comb &comb : combs) {
            room += comb(x);
        }
        // The dry signal stays at full level; wet scales only the averaged room.
        return x + wet * second(first(room / 4));
    });
}

void normalise(Buffer &buffer, double peak) {
    float loudest = 0;
    for (float sample : buffer) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent buffer is left alone, which avoids dividing by zero.
    if (loudest > 0) {
        const float scale = static_cast<float>(peak / loudest);
        for (float &sample : buffer) {
            sample *= scale;
        }
    }
}

void fadeEdges(Buffer &buffer, double fadeIn, double fadeOut) {
    // Fades are clamped to the buffer. The first and last samples become exactly 0, and a fade of
    // no samples skips its loop.
    const std::size_t in = std::min(buffer.size(), static_cast<std::size_t>(toSamples(fadeIn)));
    const std::size_t out = std::min(buffer.size(), static_cast<std::size_t>(toSamples(fadeOut)));
    for (std::size_t i = 0; i < in; ++i) {
        buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

} // namespace quintaro::sound
