// sound-maker OUTDIR: synthesises every wave file of the game into OUTDIR.
#include "sound_table.h"
#include "wav_file.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound-maker OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // Passing an error code keeps a failure here from throwing, so the loop below still runs.
    std::filesystem::create_directories(folder, error);
    int failures = 0;
    // A failed write is reported and counted, and the remaining files are still tried. One failure
    // is enough for exit code 1; wrong usage gives 2.
    for (const auto &file : quintaro::sound::soundFiles()) {
        if (!quintaro::sound::writeWav(folder / file.name, file.make(),
                                       quintaro::sound::kSampleRate)) {
            std::fprintf(stderr, "sound-maker: cannot write %s\n", (folder / file.name).c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
