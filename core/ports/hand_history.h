#pragma once
// The player's hand history: every finished hand, kept across games and runs.
#include "coach/hand_record.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quintaro {

enum class HistoryWrite {
    kWritten,
    // The stored history was damaged: it was moved aside and a new one holds this hand.
    kWrittenAfterMovingAside,
    kFailed, // the history cannot be opened or written
};

class HandHistory {
  public:
    virtual ~HandHistory() = default;
    // Writes one finished hand at once, all of it or nothing; Id, PlayedAt and GameNumber are
    // the history's to give.
    virtual HistoryWrite Append(const coach::HandRecord &hand) = 0;
    // The newest hands, newest first; limit 0 reads them all. False when unreadable.
    virtual bool ReadNewest(std::size_t limit, std::vector<coach::HandRecord> &hands) = 0;
    // Where the damaged history went, or why the history failed, for the player.
    virtual std::string Detail() const = 0;
};

} // namespace quintaro
