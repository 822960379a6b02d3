#include "presentation/sounds.h"

#include "program/game.h"

#include <cmath>

namespace quintaro {

bool SoundOn(const Game &g) {
    return g.main[g.main.suono_on].visible;
}

bool StartedInTray(const Game &g) {
    return g.info.commandLine == "S";
}

void PlaySoundFile(Game &g, const std::string &name) {
    if (SoundOn(g))
        g.sounds.Play(g.InData(name), sound_flags::kAsync);
}

void PlaySoundLoop(Game &g, const std::string &name) {
    g.sounds.Play(g.InData(name), sound_flags::kAsync | sound_flags::kLoop | sound_flags::kNoStop);
}

void PlayClickAlways(Game &g) {
    g.sounds.Play(g.InData("/Sclick.wav"), sound_flags::kAsync);
}

void PlayClick(Game &g) {
    PlaySoundFile(g, "/Sclick.wav");
}

void PlayLoseSound(Game &g) {
    g.random.ReseedFromClock();
    const int r = static_cast<int>(std::floor(g.random.Uniform() * 2));
    PlaySoundFile(g, r == 1 ? "/Shutdown.wav" : "/Lose.wav");
}

void PlayWin1(Game &g) {
    PlaySoundFile(g, "/Win1.wav");
}
void PlayWin2(Game &g) {
    PlaySoundFile(g, "/Win2.wav");
}
void PlayClap(Game &g) {
    PlaySoundFile(g, "/Clap.wav");
}
void PlayCheer(Game &g) {
    PlaySoundFile(g, "/Smrhas.wav");
}

void StartMusic(Game &g) {
    if (!StartedInTray(g) && SoundOn(g))
        PlaySoundLoop(g, "/Music.wav");
}

} // namespace quintaro
