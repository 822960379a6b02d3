#pragma once
// The game on the headless platform: a virtual clock, and sounds, message boxes and desktop
// requests recorded for the next dump. The settings store and the online ports come from the
// caller, and so does the hand history: the driver uses the real ones, the fuzz target of its
// scripts fakes.
#include "frame_log.h"
#include "local_file_system.h"
#include "program/game.h"
#include "recording_ports.h"
#include "state_dump.h"
#include "virtual_clock.h"

namespace quintaro {

class HeadlessGame {
  public:
    HeadlessGame(SettingsStore &settings, Internet *internet, Processes *processes,
                 HandHistory *history, ProgramInfo info, uint64_t seed);
    HeadlessGame(const HeadlessGame &) = delete;
    HeadlessGame &operator=(const HeadlessGame &) = delete;

    DumpSources Sources() { return {game, sound, boxes, desktop, &frames}; }

    VirtualClock clock;
    RecordingSoundOutput sound;
    ScriptedMessageBoxes boxes;
    LocalFileSystem files;
    RecordingDesktop desktop{"quintaro"};
    NoScreen screen;
    Game game;
    FrameLog frames{game.main};
};

} // namespace quintaro
