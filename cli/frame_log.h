#pragma once
// The frames of the table as the headless driver sees them. Each pause of the game holds the
// table as it stands then for the pause's length, as the window holds it on the screen; the
// log keeps each frame with the controls of the table that changed since the frame before.
#include "engine/moves.h"
#include "model/form.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quintaro {

struct LoggedFrame {
    int64_t atMs = 0;              // virtual time when it comes on the screen
    int64_t holdMs = 0;            // how long it stays before the next
    std::vector<Control> changed;  // as they now stand
    std::vector<MoveKind> answers; // the question the table asks in it (none: it asks nothing)
};

class FrameLog {
  public:
    explicit FrameLog(const Form &table) : table_(table) {}

    // What the table shows now is what the next frame is told against.
    void Baseline() { recorded_ = table_.Controls(); }
    // The table as it stands stays on the screen from atMs for holdMs, asking the question
    // that these moves answer, if any.
    void Record(int64_t atMs, int64_t holdMs, std::vector<MoveKind> answers);
    // The frames recorded from now on are those of one move, begun at atMs.
    void StartMove(int64_t atMs);
    // The question of the last move's frame on the screen ms after the move began (the first
    // frame's before it came); none once the move's frames are over, or when it had none.
    std::optional<std::vector<MoveKind>> AnswersShownAfter(int64_t ms) const;
    // The frames since the last call as one line of JSON, {"frames": [...]}; forgets them and
    // takes the table as it now stands as the next baseline.
    std::string TakeJson();

  private:
    const Form &table_;
    std::vector<Control> recorded_;
    std::vector<LoggedFrame> frames_;
    struct MoveFrame {
        int64_t atMs, holdMs;
        std::vector<MoveKind> answers;
    };
    int64_t moveStartMs_ = 0;
    std::vector<MoveFrame> move_;
};

} // namespace quintaro
