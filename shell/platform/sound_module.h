#pragma once
// The wave player on the desktop's sound server as a module of the windowed game. Loading the
// sound server's library, connecting to the server and reading the wave files wait until the
// table has been drawn; a sound asked for before then starts once the player is ready.
#include "ports/sound_output.h"

#include <memory>
#include <optional>
#include <string>

namespace quintaro {
class ProgramModule;
}

namespace quintaro::shell {

constexpr const char *kSoundModule = "quintaro-sound.so";

class SoundModule final : public SoundOutput {
  public:
    // folder: the wave files, read ahead when the module is loaded.
    explicit SoundModule(std::string folder);
    ~SoundModule() override;

    // Loads the module and starts the last sound asked for, if any; once only. Without the
    // module the game is silent, after a message on standard error.
    void Load();
    void Start(const std::string &path, int flags, bool loop, bool fileExists) override;

  private:
    struct Request {
        std::string path;
        int flags;
        bool loop;
        bool fileExists;
    };

    std::string folder_;
    bool loaded_ = false;
    std::unique_ptr<ProgramModule> module_;
    std::unique_ptr<SoundOutput> output_;
    std::optional<Request> pending_; // the latest sound asked for before the load
};

} // namespace quintaro::shell

// The module's entry: a wave player for the wave files of folder, owned by the caller.
extern "C" quintaro::SoundOutput *quintaro_make_sound_output(const char *folder);
