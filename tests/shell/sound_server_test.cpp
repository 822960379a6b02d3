// The wave player on a sound server of the test's own, which the test listens to through the
// monitor of the server's speakers: a looped sound goes on past its end, a sound started
// stops the one before, a single sound plays once; without a server the player is silent.
#include "platform/pulse_sound_output.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <pulse/simple.h>

namespace quintaro::shell {
namespace {

constexpr int kRate = 22050;
// What the test listens to after each start (s), and the length of each sound (s).
constexpr double kListenS = 1.5;
constexpr double kSoundS = 0.1;

void Put(std::ofstream &file, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        file.put(static_cast<char>(value >> (8 * i)));
}

// A tone of kSoundS as a 16-bit mono wave file.
void WriteTone(const std::string &path, double hertz) {
    const auto samples = static_cast<std::uint32_t>(kRate * kSoundS);
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    Put(file, 36 + samples * 2, 4);
    file.write("WAVEfmt ", 8);
    for (const auto &[value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {kRate * 2, 4}, {2, 2}, {16, 2}})
        Put(file, static_cast<std::uint32_t>(value), size);
    file.write("data", 4);
    Put(file, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        Put(file,
            static_cast<std::uint16_t>(
                static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hertz * i / kRate))),
            2);
}

// The test's ear on the speakers: it hears all that plays from the moment it is made.
class Listener {
  public:
    Listener() {
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, kRate, 1};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "sound test", PA_STREAM_RECORD, "speakers.monitor",
                                "listening", &sampleFormat, nullptr, nullptr, &error);
        if (!stream_)
            ADD_FAILURE() << "cannot listen to the speakers: " << error;
    }
    ~Listener() {
        if (stream_)
            pa_simple_free(stream_);
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // How long the speakers played something other than silence in the first kListenS since
    // the listener was made (s).
    double Heard() {
        if (!stream_)
            return 0;
        std::vector<std::int16_t> block(kRate / 10); // a tenth of a second at a time
        int loud = 0;
        int error = 0;
        for (int i = 0; i < static_cast<int>(kListenS * 10); ++i) {
            if (pa_simple_read(stream_, block.data(), block.size() * 2, &error) < 0) {
                ADD_FAILURE() << "the speakers went quiet: " << error;
                break;
            }
            for (const std::int16_t sample : block)
                loud += std::abs(sample) > 1000;
        }
        return static_cast<double>(loud) / kRate;
    }

  private:
    pa_simple *stream_ = nullptr;
};

TEST(SoundServer, OneSoundAtATimeLoopedOrOnce) {
    QTemporaryDir folder;
    const std::string loop = folder.filePath("Music.wav").toStdString();
    const std::string click = folder.filePath("Sclick.wav").toStdString();
    WriteTone(loop, 440);
    WriteTone(click, 880);
    PulseSoundOutput output(folder.path().toStdString());
    ASSERT_TRUE(output.HasDevice());

    {
        Listener ear;
        output.Start(loop, 0, true, true);
        EXPECT_GT(ear.Heard(), kListenS / 2) << "a looped sound goes on past its end";
    }
    {
        Listener ear;
        output.Start(click, 0, false, true);
        const double clicked = ear.Heard();
        EXPECT_GT(clicked, kSoundS / 4) << "the click is heard";
        // Hardly more than the click: the loop stopped, and the click played once.
        EXPECT_LT(clicked, kListenS / 2);
    }
    Listener ear;
    EXPECT_LT(ear.Heard(), kSoundS / 4) << "nothing plays after the click";
}

TEST(SoundServer, WithoutAServerThePlayerIsSilent) {
    const std::string server = std::getenv("PULSE_SERVER");
    setenv("PULSE_SERVER", "unix:/nonexistent/native", 1);
    PulseSoundOutput output(QUINTARO_GAME_DIR);
    setenv("PULSE_SERVER", server.c_str(), 1);
    EXPECT_FALSE(output.HasDevice());
    Listener ear;
    output.Start(std::string(QUINTARO_GAME_DIR) + "/Music.wav", 0, true, true);
    EXPECT_LT(ear.Heard(), kSoundS / 4);
}

} // namespace
} // namespace quintaro::shell
