#pragma once
// The game's sounds in step with the table's timeline: a sound started during a move is heard
// when the frame it belongs to comes on the screen.
#include "ports/sound_output.h"
#include "window/table_shell.h"

namespace quintaro::shell {

class TimedSound : public SoundOutput {
  public:
    TimedSound(TableShell &shell, SoundOutput &output) : shell_(shell), output_(output) {
        shell_.SetSoundOutput(&output_);
    }
    void Start(const std::string &path, int flags, bool loop, bool fileExists) override {
        if (!shell_.CueSound({path, flags, loop, fileExists}))
            output_.Start(path, flags, loop, fileExists);
    }

  private:
    TableShell &shell_;
    SoundOutput &output_;
};

} // namespace quintaro::shell
