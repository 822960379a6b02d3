#pragma once
// The game as one line of JSON: table state, controls, windows, timers and what was heard
// and shown since the last dump.
#include <string>

namespace quintaro {

class Game;
class RecordingSoundOutput;
class ScriptedMessageBoxes;
class RecordingDesktop;

struct DumpSources {
    Game &game;
    RecordingSoundOutput &sounds;
    ScriptedMessageBoxes &boxes;
    RecordingDesktop &desktop;
};

// Also forgets the sounds, boxes and desktop requests it reported.
std::string DumpState(DumpSources sources);

} // namespace quintaro
