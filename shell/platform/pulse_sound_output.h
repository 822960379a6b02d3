#pragma once
// The wave player's device end on the desktop's sound server (PulseAudio, or PipeWire in its
// place), through its own client library. The core decides what plays when; this only starts
// a sound, looped or once, and stops the one before it.
#include "platform/wave_file.h"
#include "ports/sound_output.h"

#include <map>
#include <string>
#include <tuple>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace quintaro::shell {

class PulseSoundOutput : public SoundOutput {
  public:
    // Reads the wave files of folder ahead, so the first click is heard at once, and connects
    // to the sound server; without one the game is silent.
    explicit PulseSoundOutput(const std::string &folder);
    ~PulseSoundOutput() override;
    PulseSoundOutput(const PulseSoundOutput &) = delete;
    PulseSoundOutput &operator=(const PulseSoundOutput &) = delete;

    void Start(const std::string &path, int flags, bool loop, bool fileExists) override;
    // False when there is no sound server: the game is then silent.
    bool HasDevice() const { return hasDevice_; }

  private:
    // With the server's loop locked.
    void StopLocked();
    pa_stream *StreamFor(const Wave &wave, const std::string &name);
    void Fill(pa_stream *stream, std::size_t bytes);
    const Wave *WaveFor(const std::string &path);
    static void Write(pa_stream *stream, std::size_t bytes, void *self);

    bool hasDevice_ = false;
    std::map<std::string, Wave> waves_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    // One stream for each sample format the sounds use, kept open for the game's life: a
    // stream that stays keeps the server's short buffer, so the next sound is heard at once.
    std::map<std::tuple<int, int, int>, pa_stream *> streams_;
    // The sound that plays, where it is, and whether it starts again at its end; touched with
    // the server's loop locked.
    pa_stream *stream_ = nullptr;
    const Wave *wave_ = nullptr;
    std::size_t offset_ = 0;
    bool looped_ = false;
};

} // namespace quintaro::shell
