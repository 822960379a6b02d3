#pragma once
// The game's sounds: wave files in the program's folder, one at a time.
#include <string>

namespace quintaro {

class Game;

// The sound switch: the loudspeaker image suono_on is visible.
bool SoundOn(const Game &g);
// name is a file of the game folder with a leading slash, e.g. "/S11.wav".
void PlaySoundFile(Game &g, const std::string &name);
void PlaySoundLoop(Game &g, const std::string &name);
void PlayClickAlways(Game &g);
void PlayClick(Game &g);
void PlayLoseSound(Game &g);
void PlayWin1(Game &g);
void PlayWin2(Game &g);
void PlayClap(Game &g);
void PlayCheer(Game &g);
void StartMusic(Game &g);
// The command line asks for a start in the tray: exactly "S".
bool StartedInTray(const Game &g);

} // namespace quintaro
