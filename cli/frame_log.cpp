/*
 * Record feeds two lists: the frames with their changed controls, which TakeJson writes out and
 * empties, and the frames of the current move, which StartMove empties and AnswersShownAfter
 * searches.
 */
#include "frame_log.h"

#include "json_writer.h"
#include "state_dump.h"

#include <algorithm>

namespace quintaro {

void FrameLog::Record(int64_t atMs, int64_t holdMs, std::vector<MoveKind> answers) {
    const std::vector<Control> &live = table_.Controls();
    // After a change in the number of controls the old positions no longer match, so each control
    // is compared with a blank one.
    if (recorded_.size() != live.size())
        recorded_.assign(live.size(), Control{});
    LoggedFrame frame{atMs, holdMs, {}, answers};
    for (std::size_t i = 0; i < live.size(); ++i)
        if (!(live[i] == recorded_[i])) {
            frame.changed.push_back(live[i]);
            recorded_[i] = live[i];
        }
    frames_.push_back(std::move(frame));
    move_.push_back({atMs, holdMs, std::move(answers)});
}

void FrameLog::StartMove(int64_t atMs) {
    moveStartMs_ = atMs;
    move_.clear();
}

// Picks the latest frame begun by then. With one frame at the move's start held 200 ms, 150 finds
// it and 200 finds nothing, as the end is exclusive.
std::optional<std::vector<MoveKind>> FrameLog::AnswersShownAfter(int64_t ms) const {
    const int64_t at = moveStartMs_ + ms;
    const MoveFrame *shown = nullptr;
    int64_t end = moveStartMs_;
    for (const MoveFrame &frame : move_) {
        if (!shown || frame.atMs <= at)
            shown = &frame;
        end = std::max(end, frame.atMs + frame.holdMs);
    }
    if (!shown || at >= end)
        return std::nullopt;
    return shown->answers;
}

std::string FrameLog::TakeJson() {
    JsonWriter json;
    json.BeginObject().Key("frames").BeginArray();
    for (const LoggedFrame &frame : frames_) {
        json.BeginObject().Key("at").Number(static_cast<double>(frame.atMs));
        json.Key("holdMs").Number(static_cast<double>(frame.holdMs));
        json.Key("controls").BeginObject();
        for (const Control &c : frame.changed)
            WriteControl(json, c);
        json.EndObject().EndObject();
    }
    json.EndArray().EndObject();
    // The current move's frames stay, so AnswersShownAfter still works afterwards.
    frames_.clear();
    Baseline();
    return json.Text();
}

} // namespace quintaro
