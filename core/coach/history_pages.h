#pragma once
// A whole hand history read from its oldest hand a page at a time, for what writes all of it
// out (the CSV the History window saves, the command line's history): memory stays flat
// however many hands it holds.
#include "coach/hand_record.h"
#include "ports/hand_history.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quintaro::coach {

class OldestFirstPages {
  public:
    explicit OldestFirstPages(HandHistory &history) : history_(history) {}

    // The next page of hands, oldest first (none once every row is read); the rows that do
    // not hold a hand are left out and counted. False when the history cannot be read.
    bool Next(std::vector<HandRecord> &hands);
    bool Done() const { return done_; }
    std::size_t Unreadable() const { return unreadable_; }

  private:
    HandHistory &history_;
    std::optional<int64_t> after_; // the id of the last row read
    std::size_t unreadable_ = 0;
    bool done_ = false;
};

} // namespace quintaro::coach
