#include "sound_table.h"

#include "recipes.h"

namespace quintaro::sound {

const std::vector<SoundFile> &soundFiles() {
    static const std::vector<SoundFile> files = [] {
        std::vector<SoundFile> table = {
            {"Sclick.wav", makeClick},
            {"S11.wav", makeHoldToggle},
            {"S20.wav", makeCardTurn},
            {"Drumroll.wav", makeDrumroll},
            {"Win1.wav", [] { return makeWinChime(false); }},
            {"Win2.wav", [] { return makeWinChime(true); }},
            {"Lose.wav", makeLose},
            {"Shutdown.wav", makeShutdown},
            {"Clap.wav", makeApplause},
            {"Smrhas.wav", makeCheer},
            {"Excellnt.wav", makeExcellentFanfare},
            {"Halleluj.wav", makeHallelujah},
            {"Music.wav", makeMusicLoop},
        };
        for (int position = 1; position <= 5; ++position) {
            table.push_back({"S" + std::to_string(position) + ".wav",
                             [position] { return makeCardFlick(position); }});
        }
        return table;
    }();
    return files;
}

} // namespace quintaro::sound
