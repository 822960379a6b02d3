/*
 * Pairs each wave file name with the recipe that makes it. Recipes that take an argument sit in
 * lambdas that fix it, and nothing is synthesised until a caller invokes make.
 */
#include "sound_table.h"

#include "recipes.h"

namespace quintaro::sound {

const std::vector<SoundFile> &soundFiles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<SoundFile> files = {
        {"Sclick.wav", makeClick},
        {"S1.wav", [] { return makeCardFlick(1); }},
        {"S2.wav", [] { return makeCardFlick(2); }},
        {"S3.wav", [] { return makeCardFlick(3); }},
        {"S4.wav", [] { return makeCardFlick(4); }},
        {"S5.wav", [] { return makeCardFlick(5); }},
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
    return files;
}

} // namespace quintaro::sound
