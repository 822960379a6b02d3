#pragma once
#include "ports/clock.h"
#include "ports/desktop.h"
#include "ports/file_system.h"
#include "ports/message_boxes.h"
#include "ports/screen.h"
#include "ports/settings_store.h"
#include "ports/sound_output.h"

namespace quintaro {

class HandHistory;
class Internet;
class Processes;

// Everything the core asks of the platform.
struct Ports {
    Clock &clock;
    SoundOutput &sound;
    SettingsStore &settings;
    MessageBoxes &boxes;
    FileSystem &files;
    Desktop &desktop;
    Screen &screen;
    Internet *internet = nullptr;   // HTTP, for the upgrade check
    Processes *processes = nullptr; // starting other programs
    HandHistory *history = nullptr; // the player's finished hands
};

} // namespace quintaro
