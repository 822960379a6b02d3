#pragma once
// What the table shows over time. A move runs to its end at once; each pause it makes records
// the table as it stands then, to stay on the screen for the pause's length, with the sounds
// that started with it. The window plays the frames in order, and a press during them shows
// the rest at once.
#include "engine/moves.h"
#include "model/form.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintaro {

struct SoundCue {
    std::string path;
    int flags = 0;
    bool loop = false;
    bool fileExists = true;
    bool operator==(const SoundCue &) const = default;
};

struct TimelineFrame {
    // The controls that change as the frame comes on the screen.
    std::vector<std::pair<ControlId, Control>> changes;
    std::vector<SoundCue> sounds; // started as it comes on the screen
    int64_t holdMs = 0;           // how long it stays before the next frame
    // The moves that answer the question the table asks in this frame; none: it asks nothing.
    std::vector<MoveKind> answers;
};

class Timeline {
  public:
    // Whether frames are queued or one is on the screen: the table is not ready for input.
    bool Active() const { return active_; }
    // Starts a recording from what the screen shows, unless one is under way.
    void Begin(std::vector<Control> shown);
    // The controls as they stand stay on the screen for ms (Begin first), asking the question
    // that these moves answer, if any.
    void Hold(const std::vector<Control> &live, int64_t ms, std::vector<MoveKind> answers = {});
    // A sound that starts with the next frame recorded.
    void Cue(SoundCue cue) { cues_.push_back(std::move(cue)); }
    // What the table shows once every frame has been: the move's last state, and its last
    // sounds. Nothing when no recording runs or nothing changed.
    void Close(const std::vector<Control> &live);

    // The next frame, put on Shown(); none when every frame recorded has been shown.
    std::optional<TimelineFrame> Next();
    // Every frame left put on Shown() at once, without its pause or its sounds.
    void Finish();
    // The last frame's pause is over: the table shows the game's own controls again.
    void End();
    // What the screen shows while the timeline is active.
    const std::vector<Control> &Shown() const { return shown_; }
    // The moves that answer the question of the frame on the screen.
    const std::vector<MoveKind> &AnswersShown() const { return answersShown_; }

  private:
    std::vector<std::pair<ControlId, Control>>
    ChangesSinceRecorded(const std::vector<Control> &live);

    bool active_ = false;
    std::vector<Control> shown_;    // on the screen now
    std::vector<Control> recorded_; // as of the last frame recorded
    std::vector<MoveKind> answersShown_;
    std::deque<TimelineFrame> frames_;
    std::vector<SoundCue> cues_;
};

} // namespace quintaro
