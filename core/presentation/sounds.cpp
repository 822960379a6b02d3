/*
 * Chooses the wave file for each event of the game and passes it to the stage's sound channel. The
 * effects go through PlaySoundFile, which asks the player's switch first. PlayClickAlways and
 * PlaySoundLoop go past that check.
 */
#include "presentation/sounds.h"

#include "presentation/stage.h"

#include <cmath>

namespace quintaro {

bool SoundOn(const Stage &g) {
    return g.sounds.switchedOn;
}

// Gates later requests only: a sound that has started is not stopped here.
void SetSoundOn(Stage &g, bool on) {
    g.sounds.switchedOn = on;
    // The switch shows the loudspeaker that a press turns to the other state.
    g.main[g.main.soundOnButton].visible = on;
    g.main[g.main.soundOffButton].visible = !on;
}

bool StartedInTray(const ProgramInfo &info) {
    return info.commandLine == "S";
}

bool StartedInTray(const Stage &g) {
    return StartedInTray(g.info);
}

void PlaySoundFile(Stage &g, const std::string &name) {
    if (SoundOn(g))
        g.sounds.Play(g.InData(name), sound_flags::kAsync);
}

// The caller checks the switch, as StartMusic does. The no-stop flag lets music that is already
// looping run on instead of starting over.
void PlaySoundLoop(Stage &g, const std::string &name) {
    g.sounds.Play(g.InData(name), sound_flags::kAsync | sound_flags::kLoop | sound_flags::kNoStop);
}

void PlayClickAlways(Stage &g) {
    g.sounds.Play(g.InData("/Sclick.wav"), sound_flags::kAsync);
}

void PlayClick(Stage &g) {
    PlaySoundFile(g, "/Sclick.wav");
}

// A draw of 0.3 gives 0 and Lose.wav, one of 0.7 gives 1 and Shutdown.wav.
void PlayLoseSound(Stage &g) {
    g.random.ReseedFromClock();
    const int r = static_cast<int>(std::floor(g.random.Uniform() * 2));
    PlaySoundFile(g, r == 1 ? "/Shutdown.wav" : "/Lose.wav");
}

void PlayWin1(Stage &g) {
    PlaySoundFile(g, "/Win1.wav");
}
void PlayWin2(Stage &g) {
    PlaySoundFile(g, "/Win2.wav");
}
void PlayClap(Stage &g) {
    PlaySoundFile(g, "/Clap.wav");
}
void PlayCheer(Stage &g) {
    PlaySoundFile(g, "/Smrhas.wav");
}

void StartMusic(Stage &g) {
    if (!StartedInTray(g) && SoundOn(g))
        PlaySoundLoop(g, "/Music.wav");
}

} // namespace quintaro
