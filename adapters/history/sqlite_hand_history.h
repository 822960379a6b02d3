#pragma once
// The hand history in an SQLite 3 database: write-ahead journal, each finished hand committed
// before the call that hands it over returns, a schema version with its upgrade steps. A
// damaged file is moved aside, never overwritten; a database that cannot be opened or written
// fails every call without harming the file. The game never waits for another program that
// holds the file: the hands it keeps out wait in a file beside it (waiting_hands.h) and go
// in, in the order they were played, as soon as it is free, in this run or a later one.
#include "ports/hand_history.h"
#include "waiting_hands.h"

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
    std::size_t Waiting() override { return waiting_.Count(); }
    bool ReadNewest(std::size_t limit, StoredHands &rows) override;
    bool ReadPage(const HandQuery &query, std::size_t limit, StoredHands &rows) override;
    bool ReadOldestAfter(std::optional<int64_t> after, std::size_t limit,
                         StoredHands &rows) override;
    bool AddTotals(HistoryTotals &totals, int64_t span) override;
    bool ReadNewestGameCredit(std::vector<double> &credit) override;
    std::string Detail() const override { return detail_; }

    const std::string &Path() const { return path_; }
    // Where the hands wait while another program holds the history.
    static std::string WaitingPath(const std::string &path) { return path + ".waiting"; }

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
    // Prepares the statements that write a hand, once for the connection.
    int PrepareInsert();
    // Inserts the hand after the newest row the game could have written.
    int Insert(const coach::HandRecord &hand);
    // Writes the hand in a transaction of its own; an SQLite result code.
    int Write(const coach::HandRecord &hand);
    // Writes the hands waiting beside the history, all in one transaction; an SQLite result
    // code, SQLITE_OK when none wait.
    int WriteWaiting();
    // The hand waits beside the history.
    HistoryWrite KeepBeside(const coach::HandRecord &hand);
    // The sums kept by the last call that completed them, when they hold up; the sums of the
    // hands up to totals.SummedThrough are kept for the next calls.
    void LoadKeptTotals(HistoryTotals &totals);
    void KeepTotals(const HistoryTotals &totals);
    enum class RowOrder { kNewestFirst, kOldestFirst, kFromTheFirst };
    // The rows that also meet where (an SQL text starting with AND): those with ids up to
    // bound, newest first, or those after it, oldest first, or from it on (the bound
    // included), oldest first; limit 0 reads them all.
    bool ReadRows(const std::string &where, std::size_t limit, int64_t bound, RowOrder order,
                  StoredHands &rows);

    std::string path_;
    std::string detail_;
    sqlite3 *db_ = nullptr;
    // Kept while the connection is open: every finished hand goes through them.
    sqlite3_stmt *insert_ = nullptr;
    sqlite3_stmt *newestId_ = nullptr;
    sqlite3_stmt *newestGame_ = nullptr;
    bool movedAside_ = false; // during the call that moved it
    bool busy_ = false;       // the last failure was another program holding the file
    WaitingHands waiting_;
};

} // namespace quintaro
