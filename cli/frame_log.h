#pragma once
// The frames of the table as the headless driver sees them. Each pause of the game holds the
// table as it stands then for the pause's length, as the window holds it on the screen; the
// log keeps each frame with the controls of the table that changed since the frame before.
#include "model/form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quintaro {

struct LoggedFrame {
    int64_t atMs = 0;             // virtual time when it comes on the screen
    int64_t holdMs = 0;           // how long it stays before the next
    std::vector<Control> changed; // as they now stand
};

class FrameLog {
  public:
    explicit FrameLog(const Form &table) : table_(table) {}

    // What the table shows now is what the next frame is told against.
    void Baseline() { recorded_ = table_.Controls(); }
    // The table as it stands stays on the screen from atMs for holdMs.
    void Record(int64_t atMs, int64_t holdMs);
    // The frames since the last call as one line of JSON, {"frames": [...]}; forgets them and
    // takes the table as it now stands as the next baseline.
    std::string TakeJson();

  private:
    const Form &table_;
    std::vector<Control> recorded_;
    std::vector<LoggedFrame> frames_;
};

} // namespace quintaro
