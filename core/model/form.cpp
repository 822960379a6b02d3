/*
 * Keeps a form's controls and timers, with a control's position in the vector as its id.
 */
#include "model/form.h"

namespace quintaro {

ControlId Form::Add(Control control) {
    const auto id = static_cast<ControlId>(controls_.size());
    control.z = ++topZ_;
    // A repeated key now finds the newer control; the earlier one stays reachable by id.
    byKey_[control.Key()] = id;
    controls_.push_back(std::move(control));
    return id;
}

std::optional<ControlId> Form::Find(const std::string &key) const {
    const auto it = byKey_.find(key);
    if (it == byKey_.end())
        return std::nullopt;
    return it->second;
}

Timer &Form::AddTimer(std::string name, int interval) {
    timers_.push_back(Timer{std::move(name), interval, false, {}, 0});
    return timers_.back();
}

} // namespace quintaro
