// One sound at a time: effects cut off what plays, the looped music waits for no one and a
// do-not-stop request is dropped while a sound plays; a missing file plays the default beep.
#include "memory_ports.h"
#include "presentation/sound_channel.h"
#include "recording_ports.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

// A wave file of ms milliseconds: 1000 bytes a second of silence, after a chunk of other data
// of extraBytes when there are any.
std::string WaveOf(uint32_t ms, uint32_t extraBytes = 0) {
    const auto le32 = [](uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + le32(1000) + le32(1000) +
                      std::string("\x01\x00\x08\x00", 4);
    std::string data(ms, '\x80');
    std::string body = "WAVE" + std::string("fmt ") + le32(static_cast<uint32_t>(fmt.size())) + fmt;
    if (extraBytes > 0)
        body += "LIST" + le32(extraBytes) + std::string(extraBytes, 'x');
    body += "data" + le32(ms) + data;
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

constexpr int kMusicFlags = sound_flags::kAsync | sound_flags::kLoop | sound_flags::kNoStop;

// The channel is built from the three fakes, so it has to stay declared after them: members are
// constructed in the order of declaration and destroyed in reverse.
class Channel : public testing::Test {
  protected:
    Channel() {
        files.files["/g/Effect.wav"] = WaveOf(1000);
        files.files["/g/Music.wav"] = WaveOf(4000);
        files.files["/g/Broken.wav"] = "RIFF....WAVEjunk";
    }
    // Empties the record as it reads it, so each check sees only the sounds started since the one
    // before.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        for (const auto &p : output.played)
            names.push_back(p.file + (p.fileExists ? "" : " (default)"));
        output.played.clear();
        return names;
    }
    VirtualClock clock;
    RecordingSoundOutput output;
    test::MemoryFiles files;
    SoundChannel channel{output, clock, files};
};

TEST_F(Channel, MusicRequestIsDroppedWhileAnEffectPlays) {
    channel.Play("/g/Effect.wav", sound_flags::kAsync);
    // The effect lasts 1000 ms: at 999 it still blocks the music, and one more millisecond frees
    // the channel.
    clock.Advance(999);
    channel.Play("/g/Music.wav", kMusicFlags);
    EXPECT_EQ(Started(), std::vector<std::string>{"Effect.wav"});
    clock.Advance(1);
    channel.Play("/g/Music.wav", kMusicFlags);
    EXPECT_EQ(Started(), std::vector<std::string>{"Music.wav"});
}

TEST_F(Channel, LoopedMusicPlaysOnUntilAnEffectCutsItOff) {
    channel.Play("/g/Music.wav", kMusicFlags);
    clock.Advance(60000);
    channel.Play("/g/Music.wav", kMusicFlags); // a second start changes nothing
    channel.Play("/g/Effect.wav", sound_flags::kAsync);
    channel.Play("/g/Music.wav", kMusicFlags);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Music.wav", "Effect.wav"}));
    // The music asked for during the effect was dropped and not kept for later, so it has to be
    // asked for again once the effect is over.
    clock.Advance(1000);
    channel.Play("/g/Music.wav", kMusicFlags);
    EXPECT_EQ(Started(), std::vector<std::string>{"Music.wav"});
}

TEST_F(Channel, EffectsCutEachOtherOff) {
    channel.Play("/g/Effect.wav", sound_flags::kAsync);
    channel.Play("/g/Effect.wav", sound_flags::kAsync);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Effect.wav", "Effect.wav"}));
}

TEST_F(Channel, MissingOrBrokenFilePlaysTheShortDefaultBeep) {
    channel.Play("/g/Missing.wav", sound_flags::kAsync);
    channel.Play("/g/Music.wav", kMusicFlags);
    // The beep is over within this second; the music asked for at its start is missing from the
    // list below.
    clock.Advance(1000);
    channel.Play("/g/Broken.wav", sound_flags::kAsync);
    clock.Advance(1000);
    channel.Play("/g/Music.wav", kMusicFlags);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Missing.wav (default)", "Broken.wav (default)",
                                                   "Music.wav"}));
}

// The length comes from the file's header, also where other chunks push it past the first
// bytes read.
TEST_F(Channel, AnEffectBlocksTheMusicForItsLengthWhereverItsHeaderLies) {
    for (const uint32_t extra : {0u, 10000u}) {
        const std::string name = "Tagged" + std::to_string(extra) + ".wav";
        files.files["/g/" + name] = WaveOf(1500, extra);
        channel.Play("/g/" + name, sound_flags::kAsync);
        clock.Advance(1499);
        channel.Play("/g/Music.wav", kMusicFlags);
        EXPECT_EQ(Started(), std::vector<std::string>{name});
        clock.Advance(1);
        channel.Play("/g/Music.wav", kMusicFlags);
        channel.Play("/g/Effect.wav", sound_flags::kAsync); // the music stops
        EXPECT_EQ(Started(), (std::vector<std::string>{"Music.wav", "Effect.wav"})) << name;
        clock.Advance(1000);
    }
}

TEST(WavDuration, FromTheHeaderOrNothing) {
    EXPECT_EQ(WavDurationMs(WaveOf(2500)), 2500);
    EXPECT_EQ(WavDurationMs(""), std::nullopt);
    // Both sizes claim far more bytes than the string holds.
    EXPECT_EQ(WavDurationMs("RIFF\xff\xff\xff\xffWAVEdata\xff\xff\xff\xff"), std::nullopt);
    std::string truncated = WaveOf(100);
    // 30 bytes end inside the format chunk: 12 of file header, 8 of chunk header and 10 of its 16
    // bytes.
    truncated.resize(30);
    EXPECT_EQ(WavDurationMs(truncated), std::nullopt);
}

} // namespace
} // namespace quintaro
