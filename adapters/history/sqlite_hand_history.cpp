/*
 * Keeps finished hands in an SQLite file and reads them back as lists, pages, running sums and the
 * credit of the newest game. Appending and reading go through Ready(), which opens the file on
 * first need, brings its tables up to date and moves a damaged file out of the way. A hand that
 * meets a busy database goes to waiting_ and is written later, ahead of newer ones. Failed() turns
 * an SQLite result into the text in detail_ and the flag busy_, by which Append() chooses between
 * waiting and giving up.
 */
#include "sqlite_hand_history.h"

#include "history_schema.h"
#include "left_journal.h"
#include "stored_row.h"
#include "user_folders.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace quintaro {
namespace {

// The ids and game numbers the game reads back (see coach/stored_hand.cpp): new rows follow
// the newest row within them, whatever rows lie outside.
constexpr int64_t kLargestNumber = int64_t{1} << 53;

// Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Damage is what makes the callers move the file aside, so other
// errors must not count as it.
bool IsDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A busy result means the hand can wait beside the history, where other errors make the write
// fail.
bool IsBusy(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A prepared statement that finalises itself.
class Statement {
  public:
    // The constructor cannot report a failure, so the users look at result before they step. After
    // a failed prepare s_ is null, which sqlite3_finalize accepts.
    Statement(sqlite3 *db, const char *sql) {
        result = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr);
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return s_; }
    int result = SQLITE_OK;

  private:
    sqlite3_stmt *s_ = nullptr;
};

std::string Text(sqlite3_stmt *s, int column) {
    const unsigned char *text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char *>(text) : "";
}

// A free name beside the file for its damaged copy, e.g. history.sqlite3.damaged-20261215T104200Z.
std::string AsideName(const std::string &path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string name = path + ".damaged-" + stamp;
    std::error_code error;
    // The journal's name is tested too, because MoveAside() gives the damaged file's journal the
    // same new name plus -wal. A second file within the same second gets the ending -2.
    for (int n = 2; fs::exists(name, error) || fs::exists(name + "-wal", error); ++n)
        name = path + ".damaged-" + stamp + "-" + std::to_string(n);
    return name;
}

} // namespace

SqliteHandHistory::SqliteHandHistory(std::string path)
    : path_(std::move(path)), waiting_(WaitingPath(path_)) {}

SqliteHandHistory::~SqliteHandHistory() {
    // The hands kept beside go in now if the history is free; otherwise at the next start.
    if (db_ && waiting_.Count() > 0)
        WriteWaiting();
    Close();
}

// Leaves the object as before Open(): a null db_ makes Ready() open again, and a null insert_
// makes PrepareInsert() prepare for the new connection. Calling it twice does no harm.
void SqliteHandHistory::Close() {
    for (sqlite3_stmt **s : {&insert_, &newestId_, &newestGame_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    // Open() calls this while one of its Statement objects is still alive. sqlite3_close_v2 allows
    // that and frees the connection when the last statement is finalised, where sqlite3_close
    // would refuse.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Returns whether the result means damage, and records the message and busy_ on the way. Call it
// before a rollback or Close(), while the connection still holds the message.
bool SqliteHandHistory::Failed(int result) {
    // The connection's message only when it is about this result: a later call (a rollback)
    // would have replaced it with "not an error".
    const bool ownMessage = db_ && (sqlite3_extended_errcode(db_) & 0xff) == (result & 0xff);
    detail_ = path_ + ": " + (ownMessage ? sqlite3_errmsg(db_) : sqlite3_errstr(result));
    busy_ = IsBusy(result);
    return IsDamage(result);
}

// On kReady db_ is open at the current schema version; on the other results it is closed and
// detail_ says why. kDamaged invites the caller to move the file aside, while kFailed leaves it in
// place, as for a newer version or a busy file.
SqliteHandHistory::Opened SqliteHandHistory::Open() {
    // SQLite would take an empty name for a temporary database.
    if (path_.empty()) {
        detail_ = "there is no folder for it: HOME is not an absolute folder";
        return Opened::kFailed;
    }
    MakePrivateFolder(fs::path(path_).parent_path().string());
    // This comes before the connection is made, because SQLite would replay the journal on the
    // first read and the hands it overwrote would be gone.
    if (const LeftJournal left = SetAsideForeignJournal(path_); !left.failure.empty()) {
        detail_ = path_ + ": " + left.failure;
        return Opened::kFailed;
    }
    const int opened =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const bool damaged = Failed(opened);
        Close();
        return damaged ? Opened::kDamaged : Opened::kFailed;
    }
    // Another program holding the file makes a call fail at once instead of waiting for it:
    // the hand waits beside the history and the table goes on.
    sqlite3_busy_timeout(db_, 0);
    if (const int added = AddReadableFunction(db_); added != SQLITE_OK) {
        Failed(added);
        Close();
        return Opened::kFailed;
    }
    // SQLite opens a write-protected file for reading even when asked for both. Without this test
    // the open would succeed and the trouble would show up later, at a write.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        detail_ = path_ + ": the file is read-only";
        Close();
        return Opened::kFailed;
    }
    const auto fail = [this](int result) {
        const bool damaged = Failed(result);
        Close();
        return damaged ? Opened::kDamaged : Opened::kFailed;
    };
    int version = 0;
    {
        // Opening a connection does not yet read the file, so a file that is no database comes to
        // light with this query and not at sqlite3_open_v2.
        Statement read(db_, "PRAGMA user_version");
        if (read.result != SQLITE_OK)
            return fail(read.result);
        if (const int r = sqlite3_step(read.get()); r != SQLITE_ROW)
            return fail(r);
        version = sqlite3_column_int(read.get(), 0);
    }
    // Only the versions this game wrote have steps to go on from; any other file is left as
    // it is.
    if (version < 0 || version > kHistorySchemaVersion) {
        detail_ = path_ + (version > kHistorySchemaVersion
                               ? ": written by a newer version of the game"
                               : ": of a version no game writes (" + std::to_string(version) + ")");
        Close();
        return Opened::kFailed;
    }
    {
        Statement wal(db_, "PRAGMA journal_mode = WAL");
        if (wal.result != SQLITE_OK)
            return fail(wal.result);
        const int stepped = sqlite3_step(wal.get());
        if (stepped != SQLITE_ROW)
            return fail(stepped);
        if (Text(wal.get(), 0) != "wal") {
            detail_ = path_ + ": the write-ahead journal cannot be used";
            Close();
            return Opened::kFailed;
        }
    }
    // A crash of the program loses nothing written; only a crash of the machine could take
    // back the last hands.
    if (const int r = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        r != SQLITE_OK)
        return fail(r);
    if (version == kHistorySchemaVersion)
        return Opened::kReady;
    // The steps and the new version number go in as one transaction, so a failure part way leaves
    // the old tables with the old number. From version 3, steps[3] and steps[4] run and
    // user_version becomes 5.
    std::string upgrade = "BEGIN IMMEDIATE;";
    const auto steps = HistorySchemaSteps();
    for (int step = version; step < kHistorySchemaVersion; ++step)
        upgrade += std::string(steps[static_cast<std::size_t>(step)]) + ";";
    upgrade += "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion) + "; COMMIT;";
    if (const int r = sqlite3_exec(db_, upgrade.c_str(), nullptr, nullptr, nullptr);
        r != SQLITE_OK) {
        const bool damaged = Failed(r); // before the rollback replaces the message
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Close();
        return damaged ? Opened::kDamaged : Opened::kFailed;
    }
    return Opened::kReady;
}

// The connection must be closed first, since the names change under it. On success detail_ holds
// the new name instead of an error, and path_ is free for Open() to create a fresh file.
bool SqliteHandHistory::MoveAside() {
    const std::string aside = AsideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        detail_ = path_ + ": damaged, and it cannot be moved aside: " + std::strerror(errno);
        return false;
    }
    // The journal belongs to the damaged file; the shared-memory index is rebuilt.
    for (const char *suffix : {"-wal", "-shm"}) {
        const std::string from = path_ + suffix;
        std::error_code error;
        // The journal keeps the name SQLite looks for beside the moved file, so hands still in it
        // stay with that file. Left at the old name, it would lie beside the new history.
        if (fs::exists(from, error))
            std::rename(from.c_str(), (aside + suffix).c_str());
    }
    detail_ = aside;
    movedAside_ = true;
    return true;
}

// True means db_ is usable. A damaged file is moved aside and the open tried once more; a second
// failure is final for this call. Trouble in writing the waiting hands does not make the history
// unready, since they stay kept and can be tried again.
bool SqliteHandHistory::Ready() {
    if (db_)
        return true;
    switch (Open()) {
    case Opened::kReady:
        break;
    case Opened::kFailed:
        return false;
    case Opened::kDamaged:
        if (!MoveAside() || Open() != Opened::kReady)
            return false;
        break;
    }
    // Hands an earlier run kept beside go in first, when the history is free.
    if (waiting_.Count() > 0)
        WriteWaiting();
    return true;
}

int SqliteHandHistory::PrepareInsert() {
    // insert_ is prepared last, so when it is set the two queries for the newest row are there as
    // well.
    if (insert_)
        return SQLITE_OK;
    const auto prepare = [this](const std::string &sql, sqlite3_stmt **s) {
        return sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, s, nullptr);
    };
    // Rows outside the ids the game reads, and rows it cannot read, change neither the next
    // id nor the next game number.
    int r = prepare("SELECT id FROM hands WHERE id BETWEEN 1 AND ?1 ORDER BY id DESC LIMIT 1",
                    &newestId_);
    if (r == SQLITE_OK)
        r = prepare(std::string("SELECT game FROM hands WHERE id BETWEEN 1 AND ?1 AND ") +
                        kReadableHand + " ORDER BY id DESC LIMIT 1",
                    &newestGame_);
    if (r == SQLITE_OK)
        r = prepare(R"(INSERT INTO hands (id, played_at, game, bet, staked, dealt, held,
            best_hold, held_ev, best_ev, cost, final, category, win, double_game, double_steps,
            outcome, payout, credit_after, welcome_deal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,
            ?, ?, ?, ?, ?, ?, ?, ?))",
                    &insert_);
    return r;
}

// Works out the id and game number from the newest rows, so it has to run inside the write
// transaction its callers open: otherwise another program could take the same id between the look
// and the insert. Returns SQLITE_OK or the code that stopped it, and leaves commit and rollback to
// the caller.
int SqliteHandHistory::Insert(const coach::HandRecord &hand) {
    if (const int prepared = PrepareInsert(); prepared != SQLITE_OK)
        return prepared;
    const auto newest = [](sqlite3_stmt *s, int64_t &value) {
        // With no matching row the value keeps its starting 0, so the first hand gets id 1. The
        // reset ends the read and readies the statement for the next hand.
        sqlite3_bind_int64(s, 1, kLargestNumber);
        const int stepped = sqlite3_step(s);
        if (stepped == SQLITE_ROW)
            value = sqlite3_column_int64(s, 0);
        sqlite3_reset(s);
        return stepped == SQLITE_ROW || stepped == SQLITE_DONE ? SQLITE_OK : stepped;
    };
    int64_t id = 0;
    int64_t game = 0;
    if (const int r = newest(newestId_, id); r != SQLITE_OK)
        return r;
    if (const int r = newest(newestGame_, game); r != SQLITE_OK)
        return r;
    // There is no id left after this one that the game would read back. The message is set here,
    // and Write() and WriteWaiting() skip Failed() for SQLITE_FULL so that it survives.
    if (id >= kLargestNumber) {
        detail_ = path_ + ": it holds rows up to the highest number a hand can have";
        return SQLITE_FULL;
    }
    // After game 7 a hand that starts a game gets 8 and another stays in 7. In an empty table a
    // hand that does not start a game would get 0, which the lower bound lifts to 1.
    game = std::clamp<int64_t>(game + (hand.StartsGame ? 1 : 0), 1, kLargestNumber);
    sqlite3_stmt *s = insert_;
    const std::string playedAt = hand.PlayedAt.empty() ? HistoryTimeNow() : hand.PlayedAt;
    const std::string dealt = coach::CardCodesText(hand.Dealt);
    const std::string final = coach::CardCodesText(hand.Final);
    const std::string_view outcome = coach::HandEndName(hand.End);
    int i = 0;
    // The binds follow the column list of the INSERT, so a new column needs its place in both.
    // SQLITE_STATIC makes SQLite use the strings without copying them: they must live until the
    // step, and a later call binds every parameter afresh before stepping.
    sqlite3_bind_int64(s, ++i, id + 1);
    sqlite3_bind_text(s, ++i, playedAt.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int64(s, ++i, game);
    sqlite3_bind_int(s, ++i, hand.Bet);
    sqlite3_bind_int64(s, ++i, hand.Staked);
    sqlite3_bind_text(s, ++i, dealt.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(s, ++i, static_cast<int>(hand.Held));
    sqlite3_bind_int(s, ++i, static_cast<int>(hand.BestHold));
    sqlite3_bind_double(s, ++i, hand.HeldValue);
    sqlite3_bind_double(s, ++i, hand.BestValue);
    sqlite3_bind_double(s, ++i, hand.Cost);
    sqlite3_bind_text(s, ++i, final.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(s, ++i, hand.Category);
    sqlite3_bind_int(s, ++i, hand.Win);
    sqlite3_bind_int(s, ++i, hand.DoubleGame);
    sqlite3_bind_int(s, ++i, hand.DoubleSteps);
    sqlite3_bind_text(s, ++i, outcome.data(), static_cast<int>(outcome.size()), SQLITE_STATIC);
    sqlite3_bind_int64(s, ++i, hand.Payout);
    sqlite3_bind_double(s, ++i, hand.CreditAfter);
    sqlite3_bind_int(s, ++i, hand.WelcomeDeal ? 1 : 0);
    // The outcome is taken from the step, and the reset lets the statement go before the caller
    // commits or rolls back.
    const int stepped = sqlite3_step(s);
    sqlite3_reset(s);
    return stepped == SQLITE_DONE ? SQLITE_OK : stepped;
}

int SqliteHandHistory::Write(const coach::HandRecord &hand) {
    // IMMEDIATE takes the write lock at once, so a busy file is noticed before the newest id is
    // read.
    int r = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) {
        Failed(r);
        return r;
    }
    r = Insert(hand);
    if (r == SQLITE_OK)
        r = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) {
        if (r != SQLITE_FULL)
            Failed(r); // before the rollback replaces the message
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return r;
}

// Writes the hands kept beside in one transaction, together with a mark of the file's token and
// count, and removes the file after the commit. If the program ends between the two, the mark
// tells the next run that they are in. SQLITE_OK also comes back when the file could not be
// loaded, so that the hand at hand can still be written.
int SqliteHandHistory::WriteWaiting() {
    // Tried before the file is read: while the history stays busy each hand costs one line.
    int r = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) {
        Failed(r);
        return r;
    }
    if (!waiting_.Load()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Nothing in it can be written.
        if (waiting_.Token().empty())
            waiting_.SetAsideUnreadable();
        waiting_.Remove();
        return SQLITE_OK;
    }
    const std::vector<coach::HandRecord> &hands = waiting_.Hands();
    // A file written in once already (the run ended before it was removed) is not written
    // again.
    std::size_t written = 0;
    {
        Statement done(db_, "SELECT hands FROM waiting_written WHERE token = ?1");
        r = done.result;
        if (r == SQLITE_OK) {
            sqlite3_bind_text(done.get(), 1, waiting_.Token().c_str(), -1, SQLITE_STATIC);
            r = sqlite3_step(done.get());
            // The mark counts hands from the start of the file: with 5 hands and a mark of 3,
            // hands[3] and hands[4] are inserted. The clamp keeps an odd number in the table from
            // pointing outside the list.
            if (r == SQLITE_ROW)
                written = static_cast<std::size_t>(std::clamp<int64_t>(
                    sqlite3_column_int64(done.get(), 0), 0, static_cast<int64_t>(hands.size())));
            r = r == SQLITE_ROW || r == SQLITE_DONE ? SQLITE_OK : r;
        }
    }
    for (std::size_t i = written; r == SQLITE_OK && i < hands.size(); ++i)
        r = Insert(hands[i]);
    if (r == SQLITE_OK) {
        Statement mark(db_, "INSERT INTO waiting_written (token, hands) VALUES (?1, ?2)");
        r = mark.result;
        // Earlier marks go, so the table holds a single row, the one for this file. The deletion
        // belongs to the same transaction and is undone if the new mark fails.
        if (r == SQLITE_OK)
            r = sqlite3_exec(db_, "DELETE FROM waiting_written", nullptr, nullptr, nullptr);
        if (r == SQLITE_OK) {
            sqlite3_bind_text(mark.get(), 1, waiting_.Token().c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int64(mark.get(), 2, static_cast<int64_t>(hands.size()));
            r = sqlite3_step(mark.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
        }
    }
    if (r == SQLITE_OK)
        r = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) {
        if (r != SQLITE_FULL)
            Failed(r);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return r;
    }
    waiting_.Remove();
    return SQLITE_OK;
}

// Success is reported as kBusy, since the hand is kept but not yet in the history; kFailed means
// it could be stored in neither place.
HistoryWrite SqliteHandHistory::KeepBeside(const coach::HandRecord &hand) {
    coach::HandRecord kept = hand;
    if (kept.PlayedAt.empty())
        kept.PlayedAt = HistoryTimeNow(); // when it was played, not when it goes in
    if (waiting_.Keep(kept))
        return HistoryWrite::kBusy;
    detail_ = waiting_.Path() +
              ": the hands that wait for the history cannot be kept: " + std::strerror(errno);
    return HistoryWrite::kFailed;
}

// Tries the database first and falls back on the waiting file when busy_ is set. Both flags are
// cleared so that the answer speaks of this call, not of an earlier one. On damage the file is
// moved aside and the write repeated once in a fresh history; a second failure is not tried again.
HistoryWrite SqliteHandHistory::Append(const coach::HandRecord &hand) {
    movedAside_ = false;
    busy_ = false;
    if (!Ready())
        return busy_ ? KeepBeside(hand) : HistoryWrite::kFailed;
    // The hands kept beside go in first, so that every hand is in the order it was played.
    int result = waiting_.Count() > 0 ? WriteWaiting() : SQLITE_OK;
    if (result == SQLITE_OK)
        result = Write(hand);
    if (IsDamage(result)) {
        // The hands written are in the file moved aside; this one begins the new history.
        Close();
        if (!MoveAside() || Open() != Opened::kReady)
            return busy_ ? KeepBeside(hand) : HistoryWrite::kFailed;
        result = waiting_.Count() > 0 ? WriteWaiting() : SQLITE_OK;
        if (result == SQLITE_OK)
            result = Write(hand);
    }
    // The waiting hands failing also ends here, so a newer hand is not written ahead of older
    // ones; it joins them when the file was busy.
    if (result != SQLITE_OK)
        return busy_ ? KeepBeside(hand) : HistoryWrite::kFailed;
    return movedAside_ ? HistoryWrite::kWrittenAfterMovingAside : HistoryWrite::kWritten;
}

// Shared by the list and page calls. The where text is pasted into the SQL after the id bound, so
// it must be empty or begin with \" AND \" and hold no outside text. On failure rows is left
// empty, so a caller does not take half a list for the whole.
bool SqliteHandHistory::ReadRows(const std::string &where, std::size_t limit, int64_t bound,
                                 RowOrder order, StoredHands &rows) {
    rows = {};
    if (!Ready())
        return false;
    const bool oldestFirst = order != RowOrder::kNewestFirst;
    // With bound 40, kNewestFirst takes ids up to and including 40 and kOldestFirst those from 41
    // on. The third order includes its bound, so that starting at the lowest int64 misses no id.
    const char *bounded = order == RowOrder::kNewestFirst   ? "<= ?1"
                          : order == RowOrder::kOldestFirst ? "> ?1"
                                                            : ">= ?1";
    Statement select(db_,
                     (std::string("SELECT ") + kHandColumns + " FROM hands WHERE id " + bounded +
                      where + " ORDER BY id " + (oldestFirst ? "ASC" : "DESC") + " LIMIT ?2")
                         .c_str());
    if (select.result != SQLITE_OK) {
        Failed(select.result);
        return false;
    }
    sqlite3_stmt *s = select.get();
    sqlite3_bind_int64(s, 1, bound);
    // SQLite reads a negative LIMIT as no limit, so 0 here means the whole range.
    sqlite3_bind_int64(s, 2, limit == 0 ? -1 : static_cast<sqlite3_int64>(limit));
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(s)) == SQLITE_ROW) {
        // The values belong to the current row and end with the next step, so they are turned into
        // a StoredHand before it.
        sqlite3_value *values[kHandColumnCount];
        for (int i = 0; i < kHandColumnCount; ++i)
            values[i] = sqlite3_column_value(s, i);
        // Set for unreadable rows too, so a reader that goes on from lastRead gets past them
        // instead of meeting them again.
        rows.lastRead = sqlite3_column_int64(s, 0);
        const coach::StoredHand row = StoredFromValues(values);
        if (auto hand = coach::HandFromStored(row))
            rows.hands.push_back(std::move(*hand));
        else
            ++rows.unreadable;
    }
    if (stepped != SQLITE_DONE) {
        Failed(stepped);
        rows = {};
        return false;
    }
    return true;
}

// A limit of 0 reads the whole history here, while the two calls below answer false to it.
bool SqliteHandHistory::ReadNewest(std::size_t limit, StoredHands &rows) {
    return ReadRows("", limit, std::numeric_limits<int64_t>::max(), RowOrder::kNewestFirst, rows);
}

bool SqliteHandHistory::ReadOldestAfter(std::optional<int64_t> after, std::size_t limit,
                                        StoredHands &rows) {
    if (!after)
        return limit > 0 && ReadRows("", limit, std::numeric_limits<int64_t>::min(),
                                     RowOrder::kFromTheFirst, rows);
    return limit > 0 && ReadRows("", limit, *after, RowOrder::kOldestFirst, rows);
}

bool SqliteHandHistory::ReadPage(const HandQuery &query, std::size_t limit, StoredHands &rows) {
    // The unreadable rows are counted by the totals; a page holds only hands.
    std::string where = " AND " + std::string(kReadableHand);
    // The rare final hands have an index of their own; the others come often enough that a
    // page of them is found reading back from the newest hand.
    if (query.Category)
        where += " AND category = " + std::to_string(*query.Category) +
                 (*query.Category >= 4 ? " AND category >= 4" : "");
    if (query.MistakesOnly)
        where += " AND cost > 0";
    // OlderThan 120 gives ids up to 119, so the last id of one page can start the next; 0 or less
    // starts from the newest hand.
    const int64_t upTo =
        query.OlderThan > 0 ? query.OlderThan - 1 : std::numeric_limits<int64_t>::max();
    return limit > 0 && ReadRows(where, limit, upTo, RowOrder::kNewestFirst, rows);
}

// Adds the next span of ids to the sums, so a long history can be summed in slices: the caller
// passes the same totals again until Complete is set. The span counts ids, not rows, so gaps make
// a slice smaller. A failing query returns false without adding part of a slice.
bool SqliteHandHistory::AddTotals(HistoryTotals &totals, int64_t span) {
    if (!Ready())
        return false;
    const auto failed = [this](int result) {
        Failed(result);
        return false;
    };
    // Apart, each is found at an end of the table; together they would read it all.
    Statement ends(db_, "SELECT (SELECT MIN(id) FROM hands), (SELECT MAX(id) FROM hands)");
    if (ends.result != SQLITE_OK)
        return failed(ends.result);
    if (const int r = sqlite3_step(ends.get()); r != SQLITE_ROW)
        return failed(r);
    // MIN over no rows is NULL, which would otherwise be read as id 0.
    if (sqlite3_column_type(ends.get(), 0) == SQLITE_NULL) {
        totals.Complete = true; // no rows
        return true;
    }
    const int64_t first = sqlite3_column_int64(ends.get(), 0);
    const int64_t last = sqlite3_column_int64(ends.get(), 1);
    if (!totals.SummedThrough)
        LoadKeptTotals(totals);
    // No id lies beyond those summed, so there is nothing to add.
    if (totals.SummedThrough && *totals.SummedThrough >= last) {
        totals.Complete = true;
        return true;
    }
    // Below last, the id after the one summed through is an id.
    const int64_t from = totals.SummedThrough ? std::max(first, *totals.SummedThrough + 1) : first;
    // A span of 0 or less would make no progress and keep the caller asking.
    span = std::max<int64_t>(span, 1);
    // The slice ends on last when it would reach past it: with last 1000 and span 100, from 101
    // gives 200 and from 950 gives 1000.
    const int64_t through = from > last - span + 1 ? last : from + span - 1;
    // One pass without sorting: the fair deals by pay row (a pair below jacks pays as
    // nothing), the welcome deals, and the best final hand by its category, then its win.
    std::string select = "SELECT count(*), sum(staked), sum(payout), sum(cost <= 0), sum(cost), "
                         "max(category * 4294967296 + win), "
                         "sum(category = 1 AND win = 0 AND welcome_deal = 0), sum(welcome_deal)";
    // One more column for each pay row, in the order of PayRows; they follow the eight fixed ones,
    // hence the 8 added when they are read.
    for (int category = 0; category < static_cast<int>(totals.PayRows.size()); ++category)
        select += ", sum(category = " + std::to_string(category) + " AND welcome_deal = 0)";
    Statement sums(
        db_, (select + " FROM hands WHERE id BETWEEN ?1 AND ?2 AND " + kReadableHand).c_str());
    // Counts the rows of the same range without the condition; what it has beyond the readable
    // ones is the number of unreadable rows.
    Statement all(db_, "SELECT count(*) FROM hands WHERE id BETWEEN ?1 AND ?2");
    for (const Statement *statement : {&sums, &all}) {
        if (statement->result != SQLITE_OK)
            return failed(statement->result);
        sqlite3_bind_int64(statement->get(), 1, from);
        sqlite3_bind_int64(statement->get(), 2, through);
    }
    HistoryTotals added = totals;
    const int stepped = sqlite3_step(sums.get());
    if (stepped != SQLITE_ROW)
        return failed(stepped);
    // Over no readable rows the sums are NULL, which sqlite3_column reads as 0, so an empty slice
    // adds nothing.
    sqlite3_stmt *s = sums.get();
    const int64_t readable = sqlite3_column_int64(s, 0);
    added.Staked += sqlite3_column_int64(s, 1);
    added.Won += sqlite3_column_int64(s, 2);
    added.Correct += sqlite3_column_int64(s, 3);
    added.Cost += sqlite3_column_double(s, 4);
    // Category and win are packed into one number so that a single max() compares the category
    // first: category 3 with win 15 is 3 * 4294967296 + 15, and the shift and mask below give 3
    // and 15 back. Without rows max() is NULL and would read as 0, a valid pair, so -1 stands for
    // none.
    const int64_t best = readable > 0 ? sqlite3_column_int64(s, 5) : -1;
    const int64_t lowPairs = sqlite3_column_int64(s, 6);
    added.WelcomeDeals += sqlite3_column_int64(s, 7);
    for (std::size_t row = 0; row < added.PayRows.size(); ++row)
        added.PayRows[row] += sqlite3_column_int64(s, 8 + static_cast<int>(row));
    // Category 1 hands that won nothing move to row 0: of 10 such hands with 4 unpaid, row 1 keeps
    // 6 and row 0 gains 4. The total over the rows stays the same, which LoadKeptTotals() relies
    // on.
    added.PayRows[0] += lowPairs;
    added.PayRows[1] -= lowPairs;
    if (const int r = sqlite3_step(all.get()); r != SQLITE_ROW)
        return failed(r);
    added.Hands += readable;
    added.Unreadable += static_cast<std::size_t>(sqlite3_column_int64(all.get(), 0) - readable);
    // An older hand as good keeps its place: these hands are all newer.
    const int64_t category = best >> 32;
    const int64_t win = best & 0xffffffff;
    if (best >= 0 && (!added.Best || category > added.Best->Category ||
                      (category == added.Best->Category && win > added.Best->Win))) {
        // The maximum tells the pair but not the hand, so the lowest id in the slice with that
        // pair is looked up and its row read.
        Statement oldest(db_, (std::string("SELECT min(id) FROM hands WHERE id BETWEEN ?1 AND ?2 "
                                           "AND category = ?3 AND win = ?4 AND ") +
                               kReadableHand)
                                  .c_str());
        if (oldest.result != SQLITE_OK)
            return failed(oldest.result);
        sqlite3_bind_int64(oldest.get(), 1, from);
        sqlite3_bind_int64(oldest.get(), 2, through);
        sqlite3_bind_int64(oldest.get(), 3, category);
        sqlite3_bind_int64(oldest.get(), 4, win);
        if (const int r = sqlite3_step(oldest.get()); r != SQLITE_ROW)
            return failed(r);
        StoredHands found;
        if (!ReadRows("", 1, sqlite3_column_int64(oldest.get(), 0), RowOrder::kNewestFirst, found))
            return false;
        if (!found.hands.empty())
            added.Best = found.hands.front();
    }
    added.SummedThrough = through;
    added.Complete = through >= last;
    // The caller's sums are replaced here in one go, after the last query that can fail.
    totals = std::move(added);
    // Kept at the end of the summing and not after each slice, which saves a write transaction per
    // slice.
    if (totals.Complete)
        KeepTotals(totals);
    return true;
}

// Fills totals from the stored row when it holds together. On any doubt it returns with totals
// untouched, and AddTotals() then starts from the first hand.
void SqliteHandHistory::LoadKeptTotals(HistoryTotals &totals) {
    Statement kept(db_, "SELECT through, hands, staked, won, correct, cost, pay_rows, best, "
                        "unreadable, welcome_deals FROM hand_totals");
    if (kept.result != SQLITE_OK || sqlite3_step(kept.get()) != SQLITE_ROW)
        return;
    sqlite3_stmt *s = kept.get();
    // Only sums the game could have kept are taken; anything else is summed again.
    for (int column : {0, 1, 2, 3, 4, 8, 9})
        if (sqlite3_column_type(s, column) != SQLITE_INTEGER ||
            (column > 0 && sqlite3_column_int64(s, column) < 0))
            return;
    if (sqlite3_column_type(s, 5) != SQLITE_FLOAT && sqlite3_column_type(s, 5) != SQLITE_INTEGER)
        return;
    HistoryTotals read;
    read.SummedThrough = sqlite3_column_int64(s, 0);
    read.Hands = sqlite3_column_int64(s, 1);
    read.Staked = sqlite3_column_int64(s, 2);
    read.Won = sqlite3_column_int64(s, 3);
    read.Correct = sqlite3_column_int64(s, 4);
    read.Cost = sqlite3_column_double(s, 5);
    read.Unreadable = static_cast<std::size_t>(sqlite3_column_int64(s, 8));
    read.WelcomeDeals = sqlite3_column_int64(s, 9);
    std::istringstream rows(Text(s, 6));
    int64_t counted = read.WelcomeDeals;
    // Fair hands fall in one pay row each, so the rows and the welcome deals must add up to Hands:
    // with 100 hands and 5 welcome deals the rows must make 95. Stopping as soon as the count
    // passes Hands also keeps it from growing without bound.
    for (int64_t &row : read.PayRows)
        if (!(rows >> row) || row < 0 || (counted += row) > read.Hands)
            return;
    // Written as a negation so that a cost that is not a number is refused too. A best hand has to
    // be there exactly when there are hands.
    if (counted != read.Hands || read.Correct > read.Hands || !(read.Cost >= 0) ||
        (read.Hands > 0) != (sqlite3_column_type(s, 7) == SQLITE_INTEGER))
        return;
    if (read.Hands > 0) {
        StoredHands best;
        const int64_t id = sqlite3_column_int64(s, 7);
        // ReadRows() gives the newest hand at or below the id, which is an older one when that row
        // is missing; comparing the ids catches this.
        if (id > *read.SummedThrough || !ReadRows("", 1, id, RowOrder::kNewestFirst, best) ||
            best.hands.empty() || best.hands.front().Id != id)
            return;
        read.Best = best.hands.front();
    }
    totals = std::move(read);
}

// Replaces the stored sums with these, deleting and inserting in one transaction so that the table
// has one row or keeps its old one. SummedThrough must be set, as AddTotals() has done before
// calling. Nothing is reported on failure.
void SqliteHandHistory::KeepTotals(const HistoryTotals &totals) {
    std::string rows;
    // The rows become one text separated by blanks, such as \"12 0 3\", which LoadKeptTotals()
    // reads back with >>.
    for (int64_t row : totals.PayRows)
        rows += (rows.empty() ? "" : " ") + std::to_string(row);
    Statement keep(db_, "INSERT INTO hand_totals (through, hands, staked, won, correct, cost, "
                        "pay_rows, best, unreadable, welcome_deals) VALUES (?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?)");
    if (keep.result != SQLITE_OK || sqlite3_exec(db_, "BEGIN IMMEDIATE; DELETE FROM hand_totals",
                                                 nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    sqlite3_stmt *s = keep.get();
    int i = 0;
    sqlite3_bind_int64(s, ++i, *totals.SummedThrough);
    sqlite3_bind_int64(s, ++i, totals.Hands);
    sqlite3_bind_int64(s, ++i, totals.Staked);
    sqlite3_bind_int64(s, ++i, totals.Won);
    sqlite3_bind_int64(s, ++i, totals.Correct);
    sqlite3_bind_double(s, ++i, totals.Cost);
    sqlite3_bind_text(s, ++i, rows.c_str(), -1, SQLITE_STATIC);
    // No best hand is stored as NULL, which the loading side accepts only together with 0 hands.
    if (totals.Best)
        sqlite3_bind_int64(s, ++i, totals.Best->Id);
    else
        sqlite3_bind_null(s, ++i);
    sqlite3_bind_int64(s, ++i, static_cast<int64_t>(totals.Unreadable));
    sqlite3_bind_int64(s, ++i, totals.WelcomeDeals);
    // Kept when it can be; the sums are made again otherwise.
    sqlite3_exec(db_, sqlite3_step(s) == SQLITE_DONE ? "COMMIT" : "ROLLBACK", nullptr, nullptr,
                 nullptr);
}

// Gives the credit after each readable hand of the newest game, oldest first. A history without
// readable hands gives an empty list and true; false means the reading failed.
bool SqliteHandHistory::ReadNewestGameCredit(std::vector<double> &credit) {
    credit.clear();
    if (!Ready())
        return false;
    // With ids 1 to 5 in games 6, 6, 7, 7, 7 the newest game is 7, the last hand of another game
    // is id 2, and ids 3 to 5 are returned. When there is no other game IFNULL supplies the lowest
    // int64, written as a subtraction because SQLite would read its digits as a floating-point
    // number.
    const std::string condition = std::string(kReadableHand);
    // The newest game's hands follow the newest hand of any other game: both are found from
    // the newest hand back.
    Statement select(
        db_,
        ("WITH newest(game) AS (SELECT game FROM hands WHERE " + condition +
         " ORDER BY id DESC LIMIT 1) SELECT credit_after FROM hands WHERE id > IFNULL((SELECT "
         "id FROM hands WHERE game IS NOT (SELECT game FROM newest) ORDER BY id DESC LIMIT 1), "
         "-9223372036854775807 - 1) AND game = (SELECT game FROM newest) AND " +
         condition + " ORDER BY id")
            .c_str());
    if (select.result != SQLITE_OK) {
        Failed(select.result);
        return false;
    }
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(select.get())) == SQLITE_ROW)
        credit.push_back(sqlite3_column_double(select.get(), 0));
    // A reading that stops half way would look like a shorter game, so what was gathered is
    // dropped.
    if (stepped != SQLITE_DONE) {
        Failed(stepped);
        credit.clear();
        return false;
    }
    return true;
}

} // namespace quintaro
