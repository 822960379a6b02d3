// The player's reader of wave files: the game's own sounds, and files it must refuse or cut.
#include "platform/wave_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace quintaro::shell {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes value with its low byte first, the order RIFF asks for, so Put(bytes, 8000, 2) appends
// 0x40 and then 0x1F. Bits above the given size are dropped.
void Put(Bytes &bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The size field counts the body alone, without the byte that pads an odd body to an even length.
// A body of 3 bytes therefore gives 4 + 4 + 3 + 1 = 12 bytes with 3 as its size, and a reader that
// forgets the padding looks for the next tag one byte too early.
void Chunk(Bytes &bytes, const std::string &tag, const Bytes &body) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    Put(bytes, static_cast<std::uint32_t>(body.size()), 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2)
        bytes.push_back(0);
}

Bytes Format(int tag, int channels, int rate, int bits) {
    Bytes body;
    Put(body, static_cast<std::uint32_t>(tag), 2);
    Put(body, static_cast<std::uint32_t>(channels), 2);
    Put(body, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 2 channels of 16 bits at 8000 give 32000 and 4.
    Put(body, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(body, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(body, static_cast<std::uint32_t>(bits), 2);
    return body;
}

Bytes Riff(const Bytes &chunks) {
    Bytes bytes{'R', 'I', 'F', 'F'};
    // The RIFF size covers the WAVE tag as well as the chunks, hence the 4.
    Put(bytes, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
    bytes.insert(bytes.end(), chunks.begin(), chunks.end());
    return bytes;
}

const Bytes kSamples{1, 2, 3, 4, 5, 6, 7, 8};

TEST(WaveFile, TheGamesOwnSoundsAreRead) {
    int read = 0;
    for (const auto &entry : std::filesystem::directory_iterator(QUINTARO_GAME_DIR)) {
        if (entry.path().extension() != ".wav")
            continue;
        SCOPED_TRACE(entry.path().string());
        const auto wave = ReadWave(entry.path().string());
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->bits, 16);
        EXPECT_TRUE(wave->rate == 22050 || wave->rate == 44100) << wave->rate;
        // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data header, so each sound
        // must hold nothing but these and its samples.
        EXPECT_EQ(wave->data.size() + 44, entry.file_size());
        ++read;
    }
    // Without this a folder with no sounds would pass, as the loop would check nothing.
    EXPECT_GT(read, 0) << "no sounds in " << QUINTARO_GAME_DIR;
}

TEST(WaveFile, OtherChunksArePassedOverAndACutDataChunkKeepsWholeFrames) {
    Bytes chunks;
    Chunk(chunks, "LIST", {'a', 'b', 'c'}); // an odd size, padded
    Chunk(chunks, "fmt ", Format(1, 2, 8000, 16));
    Chunk(chunks, "data", kSamples);
    auto wave = ParseWave(Riff(chunks));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 2);
    EXPECT_EQ(wave->rate, 8000);
    EXPECT_EQ(wave->data, kSamples);

    // Cut after 7 of the 8 bytes: the frame of 4 bytes that is whole stays.
    Bytes cut = Riff(chunks);
    // The data chunk still announces 8 bytes while 7 are there, so the reader has to go by what is
    // present.
    cut.resize(cut.size() - 1);
    wave = ParseWave(cut);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->data, Bytes(kSamples.begin(), kSamples.begin() + 4));
}

TEST(WaveFile, WhatIsNotAPlainPcmWaveIsRefused) {
    const auto with = [](const Bytes &format) {
        Bytes chunks;
        Chunk(chunks, "fmt ", format);
        Chunk(chunks, "data", kSamples);
        return Riff(chunks);
    };
    Bytes dataFirst;
    Chunk(dataFirst, "data", kSamples);
    Chunk(dataFirst, "fmt ", Format(1, 1, 22050, 16));
    Bytes noData;
    Chunk(noData, "fmt ", Format(1, 1, 22050, 16));
    Bytes notWave = with(Format(1, 1, 22050, 16));
    // Byte 8 is the first letter of WAVE, after the RIFF tag and the size. The rest stays valid,
    // so only the form type can cause the refusal.
    notWave[8] = 'A';
    const struct {
        const char *what;
        Bytes bytes;
    } refused[] = {
        {"empty", {}},
        {"not a WAVE", notWave},
        {"floating point", with(Format(3, 1, 22050, 32))},
        {"24 bits", with(Format(1, 1, 22050, 24))},
        {"no channels", with(Format(1, 0, 22050, 16))},
        {"no rate", with(Format(1, 1, 0, 16))},
        {"short format", with(Bytes(10, 1))},
        {"data before its format", Riff(dataFirst)},
        {"no data", Riff(noData)},
    };
    for (const auto &[what, bytes] : refused)
        EXPECT_FALSE(ParseWave(bytes)) << what;
    EXPECT_FALSE(ReadWave("/nonexistent/sound.wav"));
}

} // namespace
} // namespace quintaro::shell
