#pragma once
// The player's hand history: every finished hand, kept across games and runs.
#include "coach/hand_record.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quintaro {

// The rows read back: the hands the game could have written, and how many rows hold anything
// else (a file changed by hand or damaged in a way the database does not notice).
struct StoredHands {
    std::vector<coach::HandRecord> hands;
    std::size_t unreadable = 0;
};

enum class HistoryWrite {
    kWritten,
    // The stored history was damaged: it was moved aside and a new one holds this hand.
    kWrittenAfterMovingAside,
    // Another program holds the history past the wait: nothing was written, a later call may.
    kBusy,
    kFailed, // the history cannot be opened or written
};

class HandHistory {
  public:
    virtual ~HandHistory() = default;
    // Writes one finished hand at once, all of it or nothing; Id, PlayedAt and GameNumber are
    // the history's to give.
    virtual HistoryWrite Append(const coach::HandRecord &hand) = 0;
    // The newest rows, newest first; limit 0 reads them all. The rows that do not hold a hand
    // the game writes are left out and counted. False when the history cannot be read.
    virtual bool ReadNewest(std::size_t limit, StoredHands &rows) = 0;
    // Where the damaged history went, or why the history failed, for the player.
    virtual std::string Detail() const = 0;
};

} // namespace quintaro
