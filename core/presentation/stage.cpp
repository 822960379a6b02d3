/*
 * Builds the stage from its ports, signs its listeners up for the rules' facts and gathers the
 * timers of its windows.
 */
#include "presentation/stage.h"

namespace quintaro {

Stage::Stage(Ports p, ProgramInfo i, uint64_t seed)
    : ports(p), info(std::move(i)),
      random(seed, [&clock = p.clock] { return clock.TimeOfDayMicros(); }),
      sounds(p.sound, p.clock, p.files) {
    facts.Listen(presenter);
    facts.Listen(coachListener);
    facts.Listen(speech);
}

// The pointers lead into the forms themselves, so use the list before a window closes.
std::vector<std::pair<Form *, Timer *>> Stage::AllTimers() {
    std::vector<std::pair<Form *, Timer *>> all;
    for (auto &t : main.Timers())
        all.emplace_back(&main, &t);
    for (auto &w : windows)
        for (auto &t : w->Timers())
            all.emplace_back(w.get(), &t);
    return all;
}

} // namespace quintaro
