// The wave player's module for the windowed game (see sound_module.h).
#include "platform/pulse_sound_output.h"
#include "platform/sound_module.h"

extern "C" __attribute__((visibility("default"))) quintaro::SoundOutput *
quintaro_make_sound_output(const char *folder) {
    return new quintaro::shell::PulseSoundOutput(folder);
}
