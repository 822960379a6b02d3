#include "platform/pulse_sound_output.h"

#include <QApplication>
#include <filesystem>
#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace quintaro::shell {
namespace {

void Signal(pa_context *, void *loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

bool Settled(pa_context_state_t state) {
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

} // namespace

PulseSoundOutput::PulseSoundOutput(const std::string &folder) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return;
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Quintaro");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Quintaro", properties);
    pa_proplist_free(properties);
    if (!context_)
        return;
    pa_context_set_state_callback(context_, Signal, loop_);
    // The game starts no sound server of its own: the desktop has one running, or none.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0)
        return;
    pa_threaded_mainloop_lock(loop_);
    while (!Settled(pa_context_get_state(context_)))
        pa_threaded_mainloop_wait(loop_);
    hasDevice_ = pa_context_get_state(context_) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(loop_);
    if (!hasDevice_)
        return;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".wav")
            WaveFor(entry.path().string());
}

PulseSoundOutput::~PulseSoundOutput() {
    if (loop_) {
        pa_threaded_mainloop_lock(loop_);
        StopLocked();
        if (context_)
            pa_context_disconnect(context_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
    }
    if (context_)
        pa_context_unref(context_);
    if (loop_)
        pa_threaded_mainloop_free(loop_);
}

const Wave *PulseSoundOutput::WaveFor(const std::string &path) {
    auto known = waves_.find(path);
    if (known == waves_.end()) {
        std::optional<Wave> wave = ReadWave(path);
        if (!wave)
            return nullptr;
        known = waves_.emplace(path, std::move(*wave)).first;
    }
    return &known->second;
}

void PulseSoundOutput::StopLocked() {
    if (!stream_)
        return;
    // Disconnected, the stream's samples still in the server go with it: silence at once.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    wave_ = nullptr;
}

void PulseSoundOutput::Start(const std::string &path, int, bool loop, bool fileExists) {
    if (!fileExists) {
        if (loop_) {
            pa_threaded_mainloop_lock(loop_);
            StopLocked();
            pa_threaded_mainloop_unlock(loop_);
        }
        QApplication::beep();
        return;
    }
    if (!hasDevice_)
        return;
    const Wave *wave = WaveFor(path);
    pa_threaded_mainloop_lock(loop_);
    StopLocked();
    if (wave && pa_context_get_state(context_) == PA_CONTEXT_READY) {
        const pa_sample_spec spec{wave->bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                  static_cast<uint32_t>(wave->rate),
                                  static_cast<uint8_t>(wave->channels)};
        const std::string name = std::filesystem::path(path).stem().string();
        stream_ = pa_stream_new(context_, name.c_str(), &spec, nullptr);
        if (stream_) {
            wave_ = wave;
            offset_ = 0;
            looped_ = loop;
            pa_stream_set_write_callback(stream_, Write, this);
            if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr,
                                           nullptr) < 0)
                StopLocked();
        }
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseSoundOutput::Write(pa_stream *stream, std::size_t bytes, void *self) {
    auto &output = *static_cast<PulseSoundOutput *>(self);
    if (stream != output.stream_ || !output.wave_)
        return;
    const std::vector<std::uint8_t> &data = output.wave_->data;
    while (bytes > 0) {
        if (output.offset_ == data.size()) {
            if (!output.looped_ || data.empty()) {
                // The whole sound is with the server: once it has played, the stream rests.
                pa_stream_set_write_callback(stream, nullptr, nullptr);
                if (pa_operation *drain = pa_stream_drain(stream, Drained, self))
                    pa_operation_unref(drain);
                return;
            }
            output.offset_ = 0;
        }
        const std::size_t part = std::min(bytes, data.size() - output.offset_);
        pa_stream_write(stream, data.data() + output.offset_, part, nullptr, 0, PA_SEEK_RELATIVE);
        output.offset_ += part;
        bytes -= part;
    }
}

void PulseSoundOutput::Drained(pa_stream *stream, int, void *self) {
    // A finished sound's stream holds the sound card no longer.
    if (stream == static_cast<PulseSoundOutput *>(self)->stream_)
        if (pa_operation *cork = pa_stream_cork(stream, 1, nullptr, nullptr))
            pa_operation_unref(cork);
}

} // namespace quintaro::shell
