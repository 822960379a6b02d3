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

// How much sound the server holds ahead of the speakers.
constexpr pa_usec_t kBufferUs = 50'000;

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
        for (const auto &[format, stream] : streams_) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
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
    // The samples already with the server go with the flush, a finished sound's last ones
    // too: silence at once.
    for (const auto &[format, stream] : streams_)
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            if (pa_operation *flush = pa_stream_flush(stream, nullptr, nullptr))
                pa_operation_unref(flush);
    stream_ = nullptr;
    wave_ = nullptr;
}

pa_stream *PulseSoundOutput::StreamFor(const Wave &wave, const std::string &name) {
    const std::tuple format{wave.bits, wave.rate, wave.channels};
    if (const auto known = streams_.find(format); known != streams_.end())
        return known->second;
    const pa_sample_spec sampleFormat{wave.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                      static_cast<uint32_t>(wave.rate),
                                      static_cast<uint8_t>(wave.channels)};
    pa_stream *stream = pa_stream_new(context_, name.c_str(), &sampleFormat, nullptr);
    if (!stream)
        return nullptr;
    pa_stream_set_write_callback(stream, Write, this);
    // A short buffer: a click is heard as the press lands, and the next sound replaces the
    // one before at once.
    const uint32_t unset = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{unset,
                                static_cast<uint32_t>(pa_usec_to_bytes(kBufferUs, &sampleFormat)),
                                unset, unset, unset};
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        pa_stream_unref(stream);
        return nullptr;
    }
    streams_.emplace(format, stream);
    return stream;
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
        if (pa_stream *stream = StreamFor(*wave, std::filesystem::path(path).stem().string())) {
            stream_ = stream;
            wave_ = wave;
            offset_ = 0;
            looped_ = loop;
            // A stream still connecting asks for its samples once it is ready.
            if (pa_stream_get_state(stream) == PA_STREAM_READY)
                if (const std::size_t room = pa_stream_writable_size(stream);
                    room != static_cast<std::size_t>(-1))
                    Fill(stream, room);
        }
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseSoundOutput::Write(pa_stream *stream, std::size_t bytes, void *self) {
    static_cast<PulseSoundOutput *>(self)->Fill(stream, bytes);
}

void PulseSoundOutput::Fill(pa_stream *stream, std::size_t bytes) {
    if (stream != stream_ || !wave_)
        return;
    const std::vector<std::uint8_t> &data = wave_->data;
    while (bytes > 0) {
        if (offset_ == data.size()) {
            if (!looped_ || data.empty()) {
                // The whole sound is with the server, which plays it even when it is shorter
                // than the buffer; then the stream rests until the next sound.
                if (pa_operation *play = pa_stream_trigger(stream, nullptr, nullptr))
                    pa_operation_unref(play);
                wave_ = nullptr;
                stream_ = nullptr;
                return;
            }
            offset_ = 0;
        }
        const std::size_t part = std::min(bytes, data.size() - offset_);
        pa_stream_write(stream, data.data() + offset_, part, nullptr, 0, PA_SEEK_RELATIVE);
        offset_ += part;
        bytes -= part;
    }
}

} // namespace quintaro::shell
