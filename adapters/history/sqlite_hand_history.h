#pragma once
// The hand history in an SQLite 3 database: write-ahead journal, the hands written together in
// one transaction until the program waits for the player, a schema version with its upgrade
// steps. A damaged file is moved aside, never overwritten;
// a database that cannot be opened or written fails every call without harming the file.
#include "ports/hand_history.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quintaro {

class SqliteHandHistory : public HandHistory {
  public:
    // The database is opened on first use; its folder is made when missing. An empty path
    // (no folder for it) fails every call.
    explicit SqliteHandHistory(std::string path);
    ~SqliteHandHistory() override;
    SqliteHandHistory(const SqliteHandHistory &) = delete;
    SqliteHandHistory &operator=(const SqliteHandHistory &) = delete;

    HistoryWrite Append(const coach::HandRecord &hand) override;
    bool ReadNewest(std::size_t limit, StoredHands &rows) override;
    bool ReadPage(const HandQuery &query, std::size_t limit, StoredHands &rows) override;
    bool ReadOldestAfter(int64_t after, std::size_t limit, StoredHands &rows) override;
    bool AddTotals(HistoryTotals &totals, int64_t span) override;
    bool ReadNewestGameCredit(std::vector<double> &credit) override;
    std::string Detail() const override { return detail_; }

    const std::string &Path() const { return path_; }

    // Commits the hands appended since the last commit. A hand waits in the open transaction
    // until Flush, until the history closes, or at most kLongestWait after the first one
    // waiting: a program calls Flush whenever it is about to wait for the player, so each
    // hand played is on the disk before the next press, while a scripted run commits many
    // at once. False when they could not be committed; the next Append then fails.
    bool Flush();
    static constexpr std::chrono::milliseconds kLongestWait{50};
    // Called when a hand starts to wait in the open transaction; the desktop program flushes
    // once its pending events are handled.
    std::function<void()> onHandWaiting;

  private:
    enum class Opened { kReady, kDamaged, kFailed };
    Opened Open();
    // Opens, moving a damaged file aside once; false when there is no usable database.
    bool Ready();
    void Close();
    bool MoveAside();
    // Keeps SQLite's message for the player and whether the file was only busy; true when
    // the result means a damaged file.
    bool Failed(int result);
    int Insert(const coach::HandRecord &hand);
    // Inserts the hand in the open transaction, opening one when there is none.
    int InsertWaiting(const coach::HandRecord &hand);
    // Gives up the open transaction and the hands waiting in it.
    void RollBack();
    // The sums kept by the last call that completed them, when they hold up; the sums of the
    // hands up to totals.SummedThrough are kept for the next calls.
    void LoadKeptTotals(HistoryTotals &totals);
    void KeepTotals(const HistoryTotals &totals);
    enum class RowOrder { kNewestFirst, kOldestFirst };
    // The rows that also meet where (an SQL text starting with AND): those with ids up to
    // bound, newest first, or those after it, oldest first; limit 0 reads them all.
    bool ReadRows(const std::string &where, std::size_t limit, int64_t bound, RowOrder order,
                  StoredHands &rows);

    std::string path_;
    std::string detail_;
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *insert_ = nullptr; // the hands' INSERT, kept while the connection is open
    bool movedAside_ = false;        // during the call that moved it
    bool busy_ = false;              // the last failure was another program holding the file
    // The hands of the open transaction: a damaged file takes them along when it is moved
    // aside, and the new file gets them again.
    std::vector<coach::HandRecord> waiting_;
    std::chrono::steady_clock::time_point firstWaiting_;
    bool inTransaction_ = false;
    bool commitFailed_ = false; // hands were lost at a commit: the next Append reports it
};

} // namespace quintaro
