#pragma once
// The game as one line of JSON: table state, controls, windows, timers and what was heard
// and shown since the last dump.
#include <string>

namespace quintaro {

class FrameLog;
class Game;
class JsonWriter;
class RecordingSoundOutput;
struct Control;
class ScriptedMessageBoxes;
class RecordingDesktop;

struct DumpSources {
    Game &game;
    RecordingSoundOutput &sounds;
    ScriptedMessageBoxes &boxes;
    RecordingDesktop &desktop;
    FrameLog *frames = nullptr; // the frames the `frames` command prints, when kept
};

// A control as the dump shows it: "name": {"visible": ..., ...}.
void WriteControl(JsonWriter &json, const Control &c);

// Also forgets the sounds, boxes and desktop requests it reported.
std::string DumpState(DumpSources sources);

} // namespace quintaro
