/*
 * Records a move as a queue of frames and plays them back later. Begin sets the starting picture,
 * Hold and Close append what changed since the last frame, and Next applies one frame at a time to
 * the shown controls. End empties everything for the next recording.
 */
#include "presentation/timeline.h"

namespace quintaro {

void Timeline::Begin(std::vector<Control> shown) {
    // A second Begin must not replace the baseline, or changes already recorded would be measured
    // against the wrong picture.
    if (active_)
        return;
    active_ = true;
    recorded_ = shown;
    shown_ = std::move(shown);
}

std::vector<std::pair<ControlId, Control>>
Timeline::ChangesSinceRecorded(const std::vector<Control> &live) {
    std::vector<std::pair<ControlId, Control>> changes;
    if (recorded_.size() != live.size())
        recorded_.resize(live.size());
    for (std::size_t i = 0; i < live.size(); ++i)
        if (!(live[i] == recorded_[i])) {
            changes.emplace_back(static_cast<ControlId>(i), live[i]);
            recorded_[i] = live[i];
        }
    return changes;
}

void Timeline::Hold(const std::vector<Control> &live, int64_t ms, std::vector<MoveKind> answers) {
    if (!active_)
        return;
    TimelineFrame frame;
    frame.changes = ChangesSinceRecorded(live);
    // Taking the cues out leaves the list empty, so each sound starts with one frame only.
    frame.sounds = std::exchange(cues_, {});
    frame.holdMs = ms;
    frame.answers = std::move(answers);
    // Queued even without changes, since the pause itself counts; Close drops an empty frame.
    frames_.push_back(std::move(frame));
}

void Timeline::Close(const std::vector<Control> &live) {
    if (!active_)
        return;
    TimelineFrame frame;
    frame.changes = ChangesSinceRecorded(live);
    frame.sounds = std::exchange(cues_, {});
    if (!frame.changes.empty() || !frame.sounds.empty())
        frames_.push_back(std::move(frame));
}

std::optional<TimelineFrame> Timeline::Next() {
    if (frames_.empty())
        return std::nullopt;
    TimelineFrame frame = std::move(frames_.front());
    frames_.pop_front();
    if (shown_.size() < recorded_.size())
        shown_.resize(recorded_.size());
    for (const auto &[id, control] : frame.changes)
        shown_[static_cast<std::size_t>(id)] = control;
    answersShown_ = frame.answers;
    return frame;
}

void Timeline::Finish() {
    while (Next()) {
    }
    cues_.clear();
}

void Timeline::End() {
    // Runs first, as its last frame sets answersShown_ again.
    Finish();
    active_ = false;
    shown_.clear();
    recorded_.clear();
    answersShown_.clear();
}

} // namespace quintaro
