// Runs sound-maker and reads back every file with a reader of its own, so that a fault in the
// writer cannot hide itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A decoded file. The default one, with rate 0 and no samples, stands for a file that could not be
// read.
struct Wave {
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;
    // Divided as doubles, so 11025 samples at 22050 Hz give 0.5. An empty Wave gives 0/0, which is
    // not a number, so the tests check for samples before they ask for the length.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Reads size bytes, at most 4, with the lowest byte first in the file. The loop starts at the
// highest byte and shifts: 44 AC 00 00 in hex becomes 0xAC44, which is 44100. Reading past the end
// throws, because at() checks the index.
std::uint32_t little(const std::vector<unsigned char> &bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

// Reads a 16-bit PCM mono wave file; any inconsistency in its header fails the test.
std::optional<Wave> readWave(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no bytes here and is then reported as too short.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto tag = [&](std::size_t at) {
        return std::string(bytes.begin() + static_cast<long>(at),
                           bytes.begin() + static_cast<long>(at) + 4);
    };
    // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header make 44. This must come
    // before the first use of tag, which does not check its range.
    if (bytes.size() < 44) {
        ADD_FAILURE() << path << " is too short for a wave file";
        return std::nullopt;
    }
    EXPECT_EQ(tag(0), "RIFF");
    // The stored size leaves out the RIFF tag and the size field itself, 8 bytes: a file of 144
    // bytes must say 136.
    EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8) << "RIFF size";
    EXPECT_EQ(tag(8), "WAVE");
    EXPECT_EQ(tag(12), "fmt ");
    EXPECT_EQ(little(bytes, 16, 4), 16U) << "fmt chunk size";
    EXPECT_EQ(little(bytes, 20, 2), 1U) << "PCM";
    EXPECT_EQ(little(bytes, 22, 2), 1U) << "mono";
    Wave wave;
    wave.sampleRate = little(bytes, 24, 4);
    EXPECT_TRUE(wave.sampleRate == 22050 || wave.sampleRate == 44100) << wave.sampleRate;
    // One channel of two bytes a sample: 22050 Hz gives 44100 bytes a second.
    EXPECT_EQ(little(bytes, 28, 4), wave.sampleRate * 2) << "byte rate";
    EXPECT_EQ(little(bytes, 32, 2), 2U) << "block align";
    EXPECT_EQ(little(bytes, 34, 2), 16U) << "bits per sample";
    EXPECT_EQ(tag(36), "data");
    // The samples must reach the end of the file, so a further chunk after them counts as an
    // error.
    const std::uint32_t dataBytes = little(bytes, 40, 4);
    EXPECT_EQ(dataBytes, bytes.size() - 44) << "data size";
    // HasFailure covers the whole running test, so a failure noted for an earlier file also makes
    // this return nothing.
    if (::testing::Test::HasFailure() || wave.sampleRate == 0) {
        return std::nullopt;
    }
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The cast brings back the sign: 0xFFFF becomes -1.
        wave.samples.push_back(static_cast<std::int16_t>(little(bytes, at, 2)));
    }
    return wave;
}

// Largest distance from zero in [from, to), or 0 for an empty range. Widening to int lets -32768
// count as 32768, which a 16-bit value cannot hold.
int peakOf(const std::vector<std::int16_t> &samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// Root mean square over [from, to), which must not be empty, since the sum is divided by its
// length. The sum is a double because two squares of full-scale samples already overflow an int.
double rmsOf(const std::vector<std::int16_t> &samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The generator runs once for the suite and the tests share its folder, which they only read, so
// their order does not matter.
class SoundFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / "quintaro-sounds-";
        // += on a path adds no separator, so the process number ends the folder's name and keeps
        // runs at the same time apart.
        folder_ += std::to_string(::getpid());
        // Appended piece by piece: GCC 12 warns falsely about chained string additions.
        std::string command = "'";
        command += SOUND_MAKER_PATH;
        command += "' '";
        command += folder_.string();
        command += "'";
        // The quotes keep a path with blanks in one piece for the shell. The result is only stored
        // here; GeneratorSucceeds checks it.
        exitCode_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // A failed read has already been recorded by readWave; the empty Wave returned then lets the
    // caller stop at its own check.
    static Wave load(const std::string &name) {
        const auto wave = readWave(folder_ / name);
        return wave.value_or(Wave{});
    }

    static inline fs::path folder_;
    static inline int exitCode_ = -1;
};

struct Expected {
    const char *name;
    double shortest; // seconds
    double longest;
};

// Every file the game plays, with the length that suits its use. Each losing sound must end
// well before the game-over pause of 2.5 s is over, or the music that follows is dropped.
const Expected kExpected[] = {
    {"Sclick.wav", 0.01, 0.15}, {"S1.wav", 0.05, 0.5},      {"S2.wav", 0.05, 0.5},
    {"S3.wav", 0.05, 0.5},      {"S4.wav", 0.05, 0.5},      {"S5.wav", 0.05, 0.5},
    {"S11.wav", 0.05, 0.5},     {"S20.wav", 0.05, 0.6},     {"Drumroll.wav", 1.2, 2.0},
    {"Win1.wav", 0.4, 2.0},     {"Win2.wav", 0.4, 2.0},     {"Lose.wav", 0.5, 2.2},
    {"Shutdown.wav", 0.5, 2.2}, {"Clap.wav", 1.0, 3.5},     {"Smrhas.wav", 1.0, 3.5},
    {"Excellnt.wav", 1.0, 4.0}, {"Halleluj.wav", 1.5, 5.0}, {"Music.wav", 8.0, 20.0},
};

TEST_F(SoundFiles, GeneratorSucceeds) {
    EXPECT_EQ(exitCode_, 0);
}

// The ASSERT leaves the whole test, so the files after an unreadable one are not looked at.
TEST_F(SoundFiles, EveryFileIsAValidWaveOfSensibleLengthAndLevel) {
    for (const Expected &expected : kExpected) {
        SCOPED_TRACE(expected.name);
        const Wave wave = load(expected.name);
        ASSERT_FALSE(wave.samples.empty());
        EXPECT_GE(wave.seconds(), expected.shortest);
        EXPECT_LE(wave.seconds(), expected.longest);
        const int peak = peakOf(wave.samples, 0, wave.samples.size());
        EXPECT_LT(peak, 32000) << "reaches full scale";
        EXPECT_GT(peak, 3000) << "barely audible";
    }
}

TEST_F(SoundFiles, EffectsStartAndEndInSilenceSoTheyDoNotClick) {
    for (const Expected &expected : kExpected) {
        // Music.wav is left out because it is looped: its ends have to meet each other, not
        // silence.
        if (std::string(expected.name) == "Music.wav") {
            continue;
        }
        SCOPED_TRACE(expected.name);
        const Wave wave = load(expected.name);
        ASSERT_FALSE(wave.samples.empty());
        // 330 is about one percent of full scale, 32767.
        EXPECT_LT(std::abs(wave.samples.front()), 330);
        EXPECT_LT(std::abs(wave.samples.back()), 330);
    }
}

TEST_F(SoundFiles, CardFlicksDifferByPosition) {
    std::vector<std::vector<std::int16_t>> flicks;
    for (const char *name : {"S1.wav", "S2.wav", "S3.wav", "S4.wav", "S5.wav"}) {
        flicks.push_back(load(name).samples);
    }
    for (std::size_t a = 0; a < flicks.size(); ++a) {
        // Starting at a + 1 compares each pair once, ten pairs for five files. Two failed loads
        // are both empty, hence equal, and fail here too.
        for (std::size_t b = a + 1; b < flicks.size(); ++b) {
            EXPECT_NE(flicks[a], flicks[b]) << "S" << a + 1 << " and S" << b + 1;
        }
    }
}

TEST_F(SoundFiles, MusicLoopsWithoutAJumpOrAGap) {
    const Wave music = load("Music.wav");
    const auto &s = music.samples;
    ASSERT_GT(s.size(), 1000U);
    // The step from the last sample back to the first is no bigger than the steps in the tune.
    double steps = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // The samples are promoted to int before the subtraction, so even a step of 65535 fits.
        steps += std::abs(s[i] - s[i - 1]);
    }
    const double typicalStep = steps / static_cast<double>(s.size() - 1);
    // The 16 leaves some room when the tune is very quiet. With a typical step of 100 the seam may
    // jump by 416.
    EXPECT_LE(std::abs(s.back() - s.front()), 4 * typicalStep + 16);
    // And the tune plays on across the seam: no fade-out at the end, no silence at the start.
    const std::size_t edge = music.sampleRate / 10;
    const double overall = rmsOf(s, 0, s.size());
    // Measured against the tune's own level, so its loudness does not matter: at an overall 5000
    // each edge must exceed 1500.
    EXPECT_GT(rmsOf(s, 0, edge), 0.3 * overall);
    EXPECT_GT(rmsOf(s, s.size() - edge, s.size()), 0.3 * overall);
}

} // namespace
