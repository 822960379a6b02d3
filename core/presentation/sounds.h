#pragma once
// The game's sounds: wave files in the program's folder, one at a time.
#include "ports/program_info.h"

#include <string>

namespace quintaro {

class Stage;

// The player's sound switch: the effects play while it is on.
bool SoundOn(const Stage &g);
// Switches the sound and shows the switch's button for it.
void SetSoundOn(Stage &g, bool on);
// name is a file of the game folder with a leading slash, e.g. "/S11.wav".
void PlaySoundFile(Stage &g, const std::string &name);
void PlaySoundLoop(Stage &g, const std::string &name);
void PlayClickAlways(Stage &g);
void PlayClick(Stage &g);
void PlayLoseSound(Stage &g);
void PlayWin1(Stage &g);
void PlayWin2(Stage &g);
void PlayClap(Stage &g);
void PlayCheer(Stage &g);
void StartMusic(Stage &g);
// The command line asks for a start in the tray: exactly "S".
bool StartedInTray(const ProgramInfo &info);
bool StartedInTray(const Stage &g);

} // namespace quintaro
