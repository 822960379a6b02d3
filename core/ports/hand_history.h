#pragma once
// The player's hand history: every finished hand, kept across games and runs.
#include "coach/hand_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quintaro {

// The rows read back: the hands the game could have written, and how many rows hold anything
// else (a file changed by hand or damaged in a way the database does not notice).
struct StoredHands {
    std::vector<coach::HandRecord> hands;
    std::size_t unreadable = 0;
    int64_t lastRead = 0; // the id of the last row read, a hand or not
};

// The hands a page of the history holds: all, one final category (0..8), or mistakes only,
// older than a given hand.
struct HandQuery {
    std::optional<int> Category;
    bool MistakesOnly = false;
    int64_t OlderThan = 0; // an id; 0 starts at the newest hand
};

// Sums over the hands that the game could have written, added up part by part so that a long
// history is summed without holding anything of it.
struct HistoryTotals {
    int64_t Hands = 0;
    int64_t Staked = 0;
    int64_t Won = 0;     // chips finally collected
    int64_t Correct = 0; // holds worth the best one
    double Cost = 0;
    // The hands of a fair deal by the paytable row they paid as; the welcome deals, whose
    // first cards came from the high ranks only, are counted apart.
    std::array<int64_t, 9> PayRows{};
    int64_t WelcomeDeals = 0;
    std::optional<coach::HandRecord> Best; // the highest final hand, the bigger win, the oldest
    std::size_t Unreadable = 0;
    // The rows with ids up to this one are in the sums; nothing before the first call.
    std::optional<int64_t> SummedThrough;
    bool Complete = false;
};

enum class HistoryWrite {
    kWritten,
    // The stored history was damaged: it was moved aside and a new one holds this hand.
    kWrittenAfterMovingAside,
    // Another program holds the history: the hand waits beside it (Waiting() counts them) and
    // goes in, in its order, once the history is free.
    kBusy,
    kFailed, // the history cannot be opened or written
};

class HandHistory {
  public:
    virtual ~HandHistory() = default;
    // Writes one finished hand, all of it or nothing, before it returns; Id, PlayedAt and
    // GameNumber are the history's to give.
    virtual HistoryWrite Append(const coach::HandRecord &hand) = 0;
    // Finished hands that wait beside the history for another program to let it go.
    virtual std::size_t Waiting() { return 0; }
    // The newest rows, newest first; limit 0 reads them all. The rows that do not hold a hand
    // the game writes are left out and counted. False when the history cannot be read.
    virtual bool ReadNewest(std::size_t limit, StoredHands &rows) = 0;
    // The newest rows of the query, newest first, at most limit (above 0) of them. False when
    // the history cannot be read or cannot be searched.
    virtual bool ReadPage(const HandQuery &, std::size_t, StoredHands &) { return false; }
    // The rows after the row with id after (from the first row when there is none), oldest
    // first, at most limit (above 0) of them: the whole history read from its start a page
    // at a time. The rows that do not hold a hand
    // the game writes are left out and counted. False when the history cannot be read.
    virtual bool ReadOldestAfter(std::optional<int64_t>, std::size_t, StoredHands &) {
        return false;
    }
    // Adds about the next span ids of hands to totals, and marks them complete after the
    // newest. False when the history cannot be read or cannot be summed.
    virtual bool AddTotals(HistoryTotals &, int64_t) { return false; }
    // The credit after each readable hand of the newest game, oldest first.
    virtual bool ReadNewestGameCredit(std::vector<double> &) { return false; }
    // Where the damaged history went, or why the history failed, for the player.
    virtual std::string Detail() const = 0;
};

} // namespace quintaro
