#pragma once
// The wave player's device end over Qt Multimedia. The core decides what plays when; this
// only starts a sound and stops the one before it.
#include "ports/sound_output.h"

#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>

namespace quintaro::shell {

class QtSoundOutput : public SoundOutput {
  public:
    // Loads the wave files of folder ahead, so the first click is heard at once.
    explicit QtSoundOutput(const std::string &folder);
    void Start(const std::string &path, int flags, bool loop, bool fileExists) override;
    // False when the machine has no audio output: the game is then silent.

  private:
    QSoundEffect &EffectFor(const std::string &path);

    bool hasDevice_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect *playing_ = nullptr;
};

} // namespace quintaro::shell
