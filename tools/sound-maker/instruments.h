#pragma once
// Instrument voices shared by several sounds.
#include "synth.h"

#include <cstdint>

namespace quintaro::sound {

// A glockenspiel-like bell: bright, quickly decaying upper partials.
Tone bell(double frequency, double duration, double amplitude);

// A brass-like tone: many harmonics, soft attack.
Tone brass(double frequency, double duration, double amplitude);

// Harmonics falling off as 1/n, a saw wave without the harsh top.
std::vector<Partial> sawPartials(int count);

// A sung "ah": detuned voices of one pitch, shaped by the vowel's formants.
Buffer choirNote(double frequency, double duration, double amplitude, std::uint32_t seed);

// A snare stroke: a noise crack over a short drum body.
void addSnare(Buffer &buffer, double at, double amplitude, std::uint32_t seed);

} // namespace quintaro::sound
