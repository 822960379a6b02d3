#pragma once
// A whole hand history read from its oldest hand a page at a time, for what writes all of it
// out (the CSV the History window saves, the command line's history): memory stays flat
// however many hands it holds.
#include "coach/hand_record.h"
#include "ports/hand_history.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace quintaro::coach {

// Hands each page of hands to each, oldest first; the rows that do not hold a hand are left
// out and added to unreadable. False when the history cannot be read, or as soon as each
// returns false.
bool ForEachPageOldestFirst(HandHistory &history,
                            const std::function<bool(const std::vector<HandRecord> &)> &each,
                            std::size_t &unreadable);

} // namespace quintaro::coach
