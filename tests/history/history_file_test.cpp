// The SQLite history in-process: older files upgraded in place, newer and read-only files
// left untouched, and what it writes read back both ways.
#include "coach/history_csv.h"
#include "coach/history_pages.h"
#include "coach/history_report.h"
#include "history_db.h"
#include "sqlite_hand_history.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace fs = std::filesystem;

namespace quintaro::test {
namespace {

// Gives each test a new folder with no history in it; path names a file that does not exist until
// the test or the history makes it.
class HistoryFile : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quintaro-history-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so it needs the string's own writable buffer,
        // and pattern holds the folder's name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder + "/history.sqlite3";
    }
    void TearDown() override {
        std::error_code ignored;
        // ReadOnlyFileFailsWithoutHarm takes the write right off the folder, and without it the
        // files inside could not be removed. Failures go to the error code, so a clean-up that
        // fails does not throw.
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }
    std::string folder, path;
};

// A paid pair of jacks, bet 5 and won 5. Held 3 is binary 00011, the first two cards, which Final
// keeps in place. The held and best values agree, so the hand counts as no mistake. Id and
// GameNumber are not set, as the history gives them when it writes the hand.
coach::HandRecord SampleHand(bool startsGame) {
    coach::HandRecord hand;
    hand.StartsGame = startsGame;
    hand.Bet = hand.Staked = 5;
    hand.Dealt = {111, 411, 310, 212, 113};
    hand.Held = 3;
    hand.BestHold = 3;
    hand.HeldValue = hand.BestValue = 1.5372;
    hand.Final = {111, 411, 102, 203, 304};
    hand.Category = 1;
    hand.Win = 5;
    hand.End = coach::HandEnd::kCollected;
    hand.Payout = 5;
    hand.CreditAfter = 1234;
    return hand;
}

// The first version of the file: the table without its index.
void WriteVersionOne(const std::string &path) {
    const Db db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The table has no welcome_deal column, and its one hand belongs to game 7, so a test can see
    // both what an older hand reads as and which number the next game gets.
    db.Exec(R"(CREATE TABLE hands (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL DEFAULT
        (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')), game INTEGER NOT NULL, bet INTEGER NOT NULL,
        staked INTEGER NOT NULL, dealt TEXT NOT NULL, held INTEGER NOT NULL, best_hold INTEGER
        NOT NULL, held_ev REAL NOT NULL, best_ev REAL NOT NULL, cost REAL NOT NULL, final TEXT
        NOT NULL, category INTEGER NOT NULL, win INTEGER NOT NULL, double_game INTEGER NOT NULL,
        double_steps INTEGER NOT NULL, outcome TEXT NOT NULL, payout INTEGER NOT NULL,
        credit_after REAL NOT NULL);
        INSERT INTO hands (game, bet, staked, dealt, held, best_hold, held_ev, best_ev, cost,
        final, category, win, double_game, double_steps, outcome, payout, credit_after) VALUES
        (7, 1, 1, '101 102 103 104 105', 0, 0, 0, 0, 0, '101 102 103 104 105', 0, 0, 0, 0,
        'not paid', 0, 48);
        PRAGMA user_version = 1;)");
}

TEST_F(HistoryFile, WrittenHandsReadBackTheSameBothWays) {
    SqliteHandHistory history(path);
    ASSERT_EQ(history.Append(SampleHand(true)), HistoryWrite::kWritten) << history.Detail();
    ASSERT_EQ(history.Append(SampleHand(false)), HistoryWrite::kWritten);
    ASSERT_EQ(history.Append(SampleHand(true)), HistoryWrite::kWritten);
    StoredHands rows;
    // Asking for 2 of the three hands gives the newest first, ids 3 and 2. StartsGame raises the
    // game number at the first and third hand, so the games are 1, 1, 2.
    ASSERT_TRUE(history.ReadNewest(2, rows));
    EXPECT_EQ(rows.unreadable, 0U);
    const std::vector<coach::HandRecord> &hands = rows.hands;
    ASSERT_EQ(hands.size(), 2U);
    EXPECT_EQ(hands[0].Id, 3);
    EXPECT_EQ(hands[0].GameNumber, 2);
    EXPECT_EQ(hands[1].GameNumber, 1);
    EXPECT_EQ(hands[1].Dealt, SampleHand(false).Dealt);
    EXPECT_EQ(hands[1].Final, SampleHand(false).Final);
    // An exact comparison works because SQLite stores a REAL as the same 8-byte double.
    EXPECT_EQ(hands[1].HeldValue, 1.5372);
    EXPECT_EQ(hands[1].End, coach::HandEnd::kCollected);
    EXPECT_EQ(hands[1].CreditAfter, 1234);

    // Another program sees each hand as soon as it is handed over.
    const Db db(path);
    // The history is still open here, so its rows must already be committed for this second
    // connection to see them.
    EXPECT_EQ(db.Column("SELECT game FROM hands ORDER BY id"),
              (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_EQ(db.One("SELECT dealt || '/' || outcome FROM hands WHERE id = 2"),
              "111 411 310 212 113/collected");
}

TEST_F(HistoryFile, VersionOneIsUpgradedKeepingItsHands) {
    WriteVersionOne(path);
    SqliteHandHistory history(path);
    ASSERT_EQ(history.Append(SampleHand(true)), HistoryWrite::kWritten) << history.Detail();
    const Db db(path);
    EXPECT_EQ(db.One("PRAGMA user_version"), "5");
    EXPECT_EQ(db.Column("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
              (std::vector<std::string>{"hands_rare_finals", "hands_with_mistakes"}));
    // The new game goes on from the stored 7 instead of starting again at 1.
    EXPECT_EQ(db.Column("SELECT game FROM hands ORDER BY id"),
              (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(db.One("PRAGMA journal_mode"), "wal");
    StoredHands rows;
    ASSERT_TRUE(history.ReadNewest(0, rows));
    ASSERT_EQ(rows.hands.size(), 2U);
    EXPECT_FALSE(rows.hands[1].WelcomeDeal) << "a hand of before is read as it was dealt";
}

// The welcome deals, a new game's first hands from the high cards, are marked and kept out of
// the final hands seen beside perfect play, in the sums made and in the sums kept alike; the
// other figures count every hand.
TEST_F(HistoryFile, WelcomeDealsAreCountedApartFromTheFinalHandsSeen) {
    coach::HandRecord welcome = SampleHand(true);
    welcome.WelcomeDeal = true;
    // This hand has no combination, which tells the two groups apart. The figures count 3 hands
    // and 5 + 5 + 0 = 10 won, while Observed sees one fair hand of one in category 0, giving 1 and
    // 0. With the welcome deals counted in, the shares would be 1/3 and 2/3.
    coach::HandRecord fair = SampleHand(false);
    fair.Category = 0;
    fair.Win = fair.Payout = 0;
    fair.End = coach::HandEnd::kNotPaid;
    {
        SqliteHandHistory history(path);
        for (const coach::HandRecord &hand : {welcome, welcome, fair})
            ASSERT_EQ(history.Append(hand), HistoryWrite::kWritten) << history.Detail();
    }
    // The history closes at the end of each round, so the second round can know the first one's
    // sums only from the file.
    for (const char *sums : {"made", "kept"}) {
        SCOPED_TRACE(sums);
        SqliteHandHistory history(path);
        coach::HistoryReport report;
        ASSERT_TRUE(coach::LoadHistoryReport(history, report));
        EXPECT_EQ(report.Figures.Hands, 3);
        EXPECT_EQ(report.Figures.Won, 10);
        EXPECT_EQ(report.WelcomeDeals, 2);
        EXPECT_EQ(report.Observed[0], 1.0) << "the one fair deal paid nothing";
        EXPECT_EQ(report.Observed[1], 0.0);
    }
    EXPECT_EQ(Db(path).Column("SELECT welcome_deal FROM hands ORDER BY id"),
              (std::vector<std::string>{"1", "1", "0"}));
    SqliteHandHistory history(path);
    StoredHands rows;
    ASSERT_TRUE(history.ReadNewest(0, rows));
    ASSERT_EQ(rows.hands.size(), 3U);
    EXPECT_EQ(rows.hands[2].WelcomeDeal, true);
    EXPECT_EQ(rows.hands[0].WelcomeDeal, false);
    EXPECT_NE(coach::HistoryCsv(rows.hands).find(",welcome_deal,dealt_cards"), std::string::npos);
}

// Every value the game reads back is checked against what it writes: a row changed to hold
// anything else is left out and counted, whatever its column, alike by the rows read one by
// one, by the pages of the History window and by the sums.
TEST_F(HistoryFile, RowsTheGameNeverWritesAreLeftOutAndCounted) {
    // Each entry is the SET part of an update on row 2. Many lie just past a limit: categories end
    // at 8, five hold bits at 31, and cards have suits 1 to 4 and ranks 1 to 13, so 514 and 100
    // fail. Others would look valid if cut to a smaller type: 65537 in 16 bits is 1, and
    // 4294967296 in 32 bits is 0. Wrong types, stray spaces and text after a zero byte are tried
    // as well.
    const char *changes[] = {"category = 30000",
                             "category = 9",
                             "category = 12",
                             "category = 20",
                             "category = -300",
                             "category = 65537",
                             "category = '1x'",
                             "category = 1.5",
                             "dealt = '111 411 310 212'",
                             "dealt = '111 411 310 212 113 114'",
                             "dealt = '111 411 310 212 199'",
                             "dealt = '111  411 310 212 113'",
                             "dealt = '111 411 310 212 113 '",
                             "dealt = '111 411 310 212 113' || char(0) || 'x'",
                             "dealt = '111 411 310 212 100'",
                             "dealt = '111 411 310 212 514'",
                             "dealt = 'x'",
                             "final = X'00'",
                             "final = 5",
                             "held = 32",
                             "held = -1",
                             "best_hold = 64",
                             "held_ev = 21",
                             "held_ev = -0.5",
                             "held_ev = 'abc'",
                             "best_ev = 1e308",
                             "best_ev = 9e999",
                             "cost = -1",
                             "cost = 1000",
                             "bet = 0",
                             "bet = 4294967296",
                             "staked = 4",
                             "staked = 9223372036854775807",
                             "win = -1",
                             "win = 4294967296",
                             "payout = 9223372036854775807",
                             "payout = -5",
                             "double_game = 4",
                             "double_game = -1",
                             "double_steps = -1",
                             "welcome_deal = 2",
                             "welcome_deal = 'yes'",
                             "outcome = 'won'",
                             "outcome = ''",
                             "credit_after = 1e300",
                             "credit_after = -1",
                             "credit_after = 'lots'",
                             "played_at = 'yesterday'",
                             "played_at = '2026-12-15T10:42:00.123'",
                             "game = 0",
                             "game = 9007199254740993",
                             "id = -5",
                             "id = -9223372036854775808"};
    bool bestPutIn = false;
    for (const char *change : changes) {
        SCOPED_TRACE(change);
        bestPutIn = bestPutIn || std::string(change).starts_with("INSERT");
        {
            SqliteHandHistory history(path);
            for (bool starts : {true, false, false})
                ASSERT_EQ(history.Append(SampleHand(starts)), HistoryWrite::kWritten);
        }
        // The history was closed in the block above, and this temporary Db closes at the end of
        // the statement, so the next history opens a file that already holds the change.
        Db(path, SQLITE_OPEN_READWRITE)
            .Exec(std::string("UPDATE hands SET ") + change + " WHERE id = 2");
        SqliteHandHistory history(path);
        StoredHands rows, page;
        ASSERT_TRUE(history.ReadNewest(0, rows));
        EXPECT_EQ(rows.unreadable, 1U);
        EXPECT_EQ(rows.hands.size(), 2U);
        ASSERT_TRUE(history.ReadPage({}, 10, page));
        EXPECT_EQ(page.hands.size(), 2U);
        StoredHands oldest;
        ASSERT_TRUE(history.ReadOldestAfter(std::nullopt, 10, oldest));
        EXPECT_EQ(oldest.unreadable, 1U);
        EXPECT_EQ(oldest.hands.size(), 2U);
        coach::HistoryReport report;
        ASSERT_TRUE(coach::LoadHistoryReport(history, report));
        EXPECT_EQ(report.Unreadable, 1U);
        // The whole row is left out, not just its bad value: two hands with 5 staked and 5 won
        // give 10 and 10, and both are pairs, so the share at index 1 is 1.
        EXPECT_EQ(report.Figures.Hands, 2);
        EXPECT_EQ(report.Figures.Staked, 10);
        EXPECT_EQ(report.Figures.Won, 10);
        EXPECT_DOUBLE_EQ(report.Observed[1], 1.0);
        // The journal files go too, or the next round's new database would start beside those of a
        // removed one.
        fs::remove(path);
        fs::remove(path + "-wal");
        fs::remove(path + "-shm");
    }
}

// A whole history read a page at a time, oldest first, for the exports: every hand once and in
// order, also where a page ends on rows that hold no hand.
TEST_F(HistoryFile, PagesFromTheOldestHandEveryHandOnce) {
    // The first page ends on the unreadable rows 4095 and 4096. The next page has to go on from
    // the last row read, not from the last good hand: going on from 4094 would count those two
    // again and give 5 unreadable rows instead of 3.
    constexpr int kRows = 4100; // the pages hold 4096 rows
    {
        SqliteHandHistory history(path);
        for (int i = 0; i < kRows; ++i)
            ASSERT_EQ(history.Append(SampleHand(i % 50 == 0)), HistoryWrite::kWritten);
    }
    Db(path, SQLITE_OPEN_READWRITE)
        .Exec("UPDATE hands SET category = 30000 WHERE id IN (3, 4095, 4096)");
    SqliteHandHistory history(path);
    coach::OldestFirstPages pages(history);
    std::vector<int64_t> ids;
    std::vector<coach::HandRecord> hands;
    int read = 0;
    while (!pages.Done()) {
        ASSERT_TRUE(pages.Next(hands));
        ++read;
        for (const auto &hand : hands)
            ids.push_back(hand.Id);
    }
    EXPECT_EQ(read, 2);
    EXPECT_EQ(pages.Unreadable(), 3U);
    ASSERT_EQ(ids.size(), std::size_t{kRows - 3});
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a hand read twice";
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), kRows);
    ASSERT_TRUE(pages.Next(hands));
    EXPECT_TRUE(hands.empty()) << "nothing after the end";
}

// The sums are kept in the file for the next opening of the History window: whatever changes
// the hands after them, by the game or by hand, and whatever is written over them, the next
// sums are those of the rows as they are.
TEST_F(HistoryFile, KeptSumsFollowEveryChange) {
    {
        SqliteHandHistory history(path);
        // This file lives through the rounds below: each adds a hand and leaves its change in
        // place for the next.
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(history.Append(SampleHand(i == 0)), HistoryWrite::kWritten);
    }
    const char *changes[] = {
        "",                                            // nothing: the kept sums as they are
        "UPDATE hands SET payout = 40 WHERE id = 2",   // an amount
        "UPDATE hands SET category = 99 WHERE id = 3", // a row made unreadable
        "DELETE FROM hands WHERE id = 4",              // a row taken out
        "INSERT INTO hands SELECT 4, played_at, game, bet, staked, dealt, held, best_hold, "
        "held_ev, best_ev, cost, final, category, win + 7, double_game, double_steps, outcome, "
        "payout + 7, credit_after, welcome_deal FROM hands WHERE id = 1", // the best, in the gap
        "UPDATE hand_totals SET hands = hands + 1",                       // the kept sums changed
        "UPDATE hand_totals SET pay_rows = 'x'",
        "UPDATE hand_totals SET best = 99",
        "UPDATE hand_totals SET staked = -5",
    };
    bool bestPutIn = false;
    for (const char *change : changes) {
        SCOPED_TRACE(change);
        // Stays true once set, since the inserted row remains in the file for the later rounds.
        bestPutIn = bestPutIn || std::string(change).starts_with("INSERT");
        {
            SqliteHandHistory history(path);
            coach::HistoryReport report;
            // Making a report stores the sums. The hand appended next is not in them, so the
            // report after the change has to count it as well.
            ASSERT_TRUE(coach::LoadHistoryReport(history, report));               // keeps the sums
            ASSERT_EQ(history.Append(SampleHand(false)), HistoryWrite::kWritten); // after them
        }
        Db(path, SQLITE_OPEN_READWRITE).Exec(change);
        SqliteHandHistory history(path);
        StoredHands rows;
        ASSERT_TRUE(history.ReadNewest(0, rows));
        // The expected figures are added up from the rows themselves, so they do not lean on the
        // kept sums.
        int64_t staked = 0, won = 0;
        for (const coach::HandRecord &hand : rows.hands) {
            staked += hand.Staked;
            won += hand.Payout;
        }
        coach::HistoryReport report;
        ASSERT_TRUE(coach::LoadHistoryReport(history, report));
        EXPECT_EQ(report.Figures.Hands, static_cast<int64_t>(rows.hands.size()));
        EXPECT_EQ(report.Unreadable, rows.unreadable);
        EXPECT_EQ(report.Figures.Staked, staked);
        EXPECT_EQ(report.Figures.Won, won);
        ASSERT_TRUE(report.Figures.Best.has_value());
        // Best goes by Win, not Payout: a payout of 40 on hand 2 leaves hand 1 the best, the
        // earliest of those that won 5. The inserted hand 4 has a win of 5 + 7 = 12 and takes its
        // place.
        EXPECT_EQ(report.Figures.Best->Id, bestPutIn ? 4 : 1);
    }
    EXPECT_EQ(Db(path).One("SELECT count(*) FROM hand_totals"), "1") << "the sums are kept";
}

// A newer version, and versions no game writes, which have no steps to go on from.
TEST_F(HistoryFile, UnknownVersionIsLeftAlone) {
    // The history writes version 5, so 6 is the first newer one it must refuse. The table itself
    // is a real version-one table in each round, so it is the version number that has to stop the
    // history.
    for (const int version : {99, 6, -1, -2, -7, -100000}) {
        SCOPED_TRACE(version);
        WriteVersionOne(path);
        Db(path, SQLITE_OPEN_READWRITE).Exec("PRAGMA user_version = " + std::to_string(version));
        const std::string before = ReadBytes(path);
        SqliteHandHistory history(path);
        EXPECT_EQ(history.Append(SampleHand(true)), HistoryWrite::kFailed);
        StoredHands rows;
        EXPECT_FALSE(history.ReadNewest(0, rows));
        EXPECT_NE(history.Detail().find(version > 0 ? "newer" : "no game writes"),
                  std::string::npos)
            << history.Detail();
        EXPECT_TRUE(ReadBytes(path) == before) << "the file was changed";
        // Changes could also wait in a journal beside an unchanged main file, so there must be
        // none.
        EXPECT_FALSE(fs::exists(path + "-wal"));
        fs::remove(path);
    }
}

// Runs the check as a user without rights to the file: as root, the unprivileged "nobody".
int RunUnprivileged(const std::function<bool()> &check) {
    // The rights are dropped in a child because a process that gave up root could not take it back
    // for the tests after it. The answer returns as the exit status: 0 passed, 1 failed, 3 rights
    // not dropped, 100 no normal exit.
    const pid_t child = fork();
    if (child == 0) {
        // Root may write whatever the permission bits say, so it has to be left. The group goes
        // first, as after setuid the process no longer has the right to change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // _exit leaves without running the test program's clean-up or flushing its copied output
        // buffers a second time.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(HistoryFile, ReadOnlyFileFailsWithoutHarm) {
    {
        SqliteHandHistory history(path);
        ASSERT_EQ(history.Append(SampleHand(true)), HistoryWrite::kWritten);
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Others may still read and enter, since mkdtemp makes a folder for its owner alone and the
    // unprivileged child must reach the file. Without the write right, no journal or renamed copy
    // can be made here.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string before = ReadBytes(path);
    const int status = RunUnprivileged([this] {
        SqliteHandHistory history(path);
        return history.Append(SampleHand(false)) == HistoryWrite::kFailed &&
               !history.Detail().empty();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ReadBytes(path) == before) << "the file was changed";
    std::vector<fs::path> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<fs::path>{"history.sqlite3"}) << "nothing moved aside";
    EXPECT_EQ(Db(path).One("SELECT count(*) FROM hands"), "1");
}

// The default file system of SQLite with its sleeps counted: SQLite sleeps only to wait for
// another program's lock.
class SleepCounter {
  public:
    // Copies the default file system's table of functions and replaces the name and the sleep, so
    // file access works as before. It registers as the default, so databases opened from now on
    // without naming a file system use it.
    SleepCounter() {
        base_ = sqlite3_vfs_find(nullptr);
        counting_ = *base_;
        counting_.zName = "quintaro-sleep-counter";
        // SQLite takes a plain function pointer, so the lambda captures nothing and reaches base_
        // and sleeps as static members. The base function is given its own table, not the copy.
        counting_.xSleep = [](sqlite3_vfs *, int microseconds) {
            ++sleeps;
            return base_->xSleep(base_, microseconds);
        };
        sqlite3_vfs_register(&counting_, 1);
    }
    // Databases opened through the copy point into this object, so they have to be closed before
    // it goes.
    ~SleepCounter() { sqlite3_vfs_unregister(&counting_); }
    SleepCounter(const SleepCounter &) = delete;
    SleepCounter &operator=(const SleepCounter &) = delete;
    static inline int sleeps = 0;

  private:
    static inline sqlite3_vfs *base_ = nullptr;
    sqlite3_vfs counting_{};
};

// Another process that holds the history's write lock until it is released.
class LockHolder {
  public:
    // Two pipes keep the processes in step: the child reports on ready whether it has the lock,
    // then waits on release until the parent closes its end. The constructor returns after the
    // report, so held is settled when the test goes on.
    explicit LockHolder(const std::string &path) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            // The child gives up its own copy of the writing end, or its read on release would not
            // end when the parent closes the other one.
            close(release[1]);
            sqlite3 *db = nullptr;
            // The connection is opened after the fork, as SQLite connections must not be carried
            // across one. BEGIN IMMEDIATE takes the write lock at once instead of at the first
            // write.
            const bool held =
                sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            char byte = held ? '1' : '0';
            // The child stays in this read with the lock held. The parent sends no byte: closing
            // its end makes read return 0, which is the signal to go.
            if (write(ready[1], &byte, 1) != 1 || read(release[0], &byte, 1) < 0)
                _exit(1);
            _exit(0); // the lock goes with the process
        }
        // With this copy closed, a child that ends before it reports gives a read of 0 bytes
        // instead of an endless wait, and held stays false.
        close(ready[1]);
        close(release[0]);
        char byte = 0;
        held = read(ready[0], &byte, 1) == 1 && byte == '1';
        close(ready[0]);
        release_ = release[1];
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;
    // Closing the pipe lets the child go, and waitpid returns once it has ended, so the lock is
    // free when this returns. A second call, as from the destructor after a release in the test,
    // does nothing.
    void Release() {
        if (release_ < 0)
            return;
        close(release_);
        release_ = -1;
        waitpid(child_, nullptr, 0);
    }
    bool held = false;

  private:
    pid_t child_ = -1;
    int release_ = -1;
};

// A hand told apart by its credit.
coach::HandRecord Numbered(int number, bool startsGame) {
    coach::HandRecord hand = SampleHand(startsGame);
    hand.CreditAfter = number;
    return hand;
}

std::vector<std::string> CreditsAndGames(const std::string &path) {
    // credit_after is a REAL, so SQLite writes 1 as 1.0, and hand 1 of game 1 reads 1.0/1.
    return Db(path).Column("SELECT credit_after || '/' || game FROM hands ORDER BY id");
}

// While another program holds the file, no hand makes the game wait: each waits beside the
// history, across a restart too, and all go in, in their order, once it is free; a file of
// waiting hands found again after they went in (the run ended before removing it) is not
// written twice.
TEST_F(HistoryFile, HandsWaitBesideAHistoryAnotherProgramHoldsAndGoInInOrder) {
    {
        SqliteHandHistory history(path);
        ASSERT_EQ(history.Append(Numbered(1, true)), HistoryWrite::kWritten);
    }
    const std::string waiting = SqliteHandHistory::WaitingPath(path);
    {
        // Declared first and so destroyed last, after the histories that opened their files
        // through it.
        const SleepCounter counter;
        LockHolder holder(path);
        ASSERT_TRUE(holder.held);
        {
            SqliteHandHistory history(path);
            for (int n = 2; n <= 6; ++n)
                ASSERT_EQ(history.Append(Numbered(n, n == 4)), HistoryWrite::kBusy)
                    << history.Detail();
            EXPECT_EQ(history.Waiting(), 5U);
            EXPECT_NE(history.Detail().find("locked"), std::string::npos) << history.Detail();
        }
        EXPECT_EQ(SleepCounter::sleeps, 0) << "the game waited for the other program";
        // Opened while the lock is still held, so the five hands can come only from the waiting
        // file.
        SqliteHandHistory history(path);
        EXPECT_EQ(history.Waiting(), 5U) << "kept on disk for the next start";
        EXPECT_EQ(history.Append(Numbered(7, false)), HistoryWrite::kBusy);
        holder.Release();
        // This one append brings in the six waiting hands, 2 to 7, ahead of its own, so the ids
        // follow the order of play.
        EXPECT_EQ(history.Append(Numbered(8, false)), HistoryWrite::kWritten) << history.Detail();
        EXPECT_EQ(history.Waiting(), 0U);
    }
    const std::vector<std::string> all = {"1.0/1", "2.0/1", "3.0/1", "4.0/2",
                                          "5.0/2", "6.0/2", "7.0/2", "8.0/2"};
    EXPECT_EQ(CreditsAndGames(path), all);
    EXPECT_FALSE(fs::exists(waiting));

    // The same after a restart, and a file found again after its hands went in.
    std::string kept;
    {
        LockHolder holder(path);
        ASSERT_TRUE(holder.held);
        // Destroyed before holder at the end of the block, so hand 9 is still waiting when this
        // history closes.
        SqliteHandHistory history(path);
        ASSERT_EQ(history.Append(Numbered(9, false)), HistoryWrite::kBusy);
        kept = ReadBytes(waiting);
    }
    {
        // The lock is gone now, and hand 9 is in the table when the first read answers, without
        // another append.
        SqliteHandHistory history(path);
        StoredHands rows;
        ASSERT_TRUE(history.ReadNewest(1, rows)) << history.Detail();
        ASSERT_EQ(rows.hands.size(), 1U);
        EXPECT_EQ(rows.hands[0].CreditAfter, 9) << "it went in at the start";
    }
    // Puts the file back as if the run had ended after writing the hand and before removing the
    // file. Hand 9 must then appear once, followed by 10.
    std::ofstream(waiting, std::ios::binary) << kept;
    {
        SqliteHandHistory history(path);
        ASSERT_EQ(history.Append(Numbered(10, false)), HistoryWrite::kWritten);
    }
    std::vector<std::string> more = all;
    more.insert(more.end(), {"9.0/2", "10.0/2"});
    EXPECT_EQ(CreditsAndGames(path), more);
    EXPECT_FALSE(fs::exists(waiting));
}

// Rows no game writes, whatever their numbers, leave the game's own new hands readable: they
// follow the newest hand the game could have written.
TEST_F(HistoryFile, NewHandsStayReadableWhateverRowsTheFileHolds) {
    // Copies hand 2 under another id. The % marks the place of that id, which copyAt fills in on
    // its own copy of the text.
    const std::string copyOfTwo =
        "INSERT INTO hands (id, played_at, game, bet, staked, dealt, held, best_hold, held_ev, "
        "best_ev, cost, final, category, win, double_game, double_steps, outcome, payout, "
        "credit_after) SELECT %, played_at, game, bet, staked, dealt, held, best_hold, held_ev, "
        "best_ev, cost, final, category, win, double_game, double_steps, outcome, payout, "
        "credit_after FROM hands WHERE id = 2";
    const auto copyAt = [&copyOfTwo](const std::string &id) {
        std::string sql = copyOfTwo;
        return sql.replace(sql.find('%'), 1, id);
    };
    // The numbers lie at the ends of their ranges: 9223372036854775807 is the largest 64-bit
    // integer, so an id one higher cannot exist, and 9007199254740992 is 2 to the 53rd, above
    // which a double no longer holds every whole number.
    const std::string changes[] = {copyAt("9223372036854775807"),
                                   copyAt("9007199254740993"),
                                   copyAt("-9223372036854775808"),
                                   "UPDATE hands SET game = 9223372036854775807 WHERE id = 2",
                                   "UPDATE hands SET game = 9007199254740992 WHERE id = 2",
                                   "UPDATE hands SET game = 'x' WHERE id = 2"};
    for (const std::string &change : changes) {
        SCOPED_TRACE(change);
        {
            SqliteHandHistory history(path);
            ASSERT_EQ(history.Append(Numbered(1, true)), HistoryWrite::kWritten);
            ASSERT_EQ(history.Append(Numbered(2, false)), HistoryWrite::kWritten);
        }
        Db(path, SQLITE_OPEN_READWRITE).Exec(change);
        SqliteHandHistory history(path);
        ASSERT_EQ(history.Append(Numbered(3, false)), HistoryWrite::kWritten) << history.Detail();
        ASSERT_EQ(history.Append(Numbered(4, true)), HistoryWrite::kWritten);
        StoredHands rows;
        ASSERT_TRUE(history.ReadNewest(0, rows));
        // At least 2, so the check does not depend on whether the changed row can be read; the two
        // new hands have to be the newest either way.
        ASSERT_GE(rows.hands.size(), 2U);
        EXPECT_EQ(rows.hands[0].CreditAfter, 4);
        EXPECT_EQ(rows.hands[1].CreditAfter, 3);
        EXPECT_EQ(rows.hands[0].Id, rows.hands[1].Id + 1);
        EXPECT_LE(rows.hands[1].GameNumber, rows.hands[0].GameNumber);
        fs::remove(path);
        fs::remove(path + "-wal");
        fs::remove(path + "-shm");
    }
}

// The game's own journal, left by a program killed before it closed the history, is replayed;
// the journal of another database put beside the history is set aside as it was.
TEST_F(HistoryFile, OnlyTheHistorysOwnJournalIsReplayed) {
    {
        SqliteHandHistory history(path);
        for (int n = 1; n <= 3; ++n)
            ASSERT_EQ(history.Append(Numbered(n, n == 1)), HistoryWrite::kWritten);
    }
    const pid_t child = fork();
    if (child == 0) {
        // Nothing deletes the object, and _exit runs no destructors. A normal close of the last
        // connection would move the journal into the main file and remove it.
        auto *killed = new SqliteHandHistory(path); // never closed, as by a kill
        const bool written = killed->Append(Numbered(4, false)) == HistoryWrite::kWritten;
        _exit(written ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(path + "-wal"), 0U) << "the killed run left its journal";
    {
        SqliteHandHistory history(path);
        StoredHands rows;
        ASSERT_TRUE(history.ReadNewest(0, rows)) << history.Detail();
        EXPECT_EQ(rows.hands.size(), 4U) << "the killed run's hand is kept";
    }

    const std::string other = folder + "/other.sqlite3";
    std::string foreign;
    {
        const Db db(other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.Exec("PRAGMA journal_mode = WAL; CREATE TABLE t (x);"
                "INSERT INTO t SELECT randomblob(3000) FROM (SELECT 1 UNION SELECT 2)");
        // Read while db is open, since SQLite removes the journal when the last connection closes.
        foreign = ReadBytes(other + "-wal");
        std::ofstream(path + "-wal", std::ios::binary) << foreign;
    }
    // A journal starts with a 32-byte header, so a larger one holds more than the header, and a
    // replay would have something to bring in.
    ASSERT_GT(foreign.size(), 32U);
    SqliteHandHistory history(path);
    StoredHands rows;
    ASSERT_TRUE(history.ReadNewest(0, rows)) << history.Detail();
    EXPECT_EQ(rows.hands.size(), 4U);
    EXPECT_EQ(rows.unreadable, 0U);
    EXPECT_EQ(history.Append(Numbered(5, false)), HistoryWrite::kWritten) << history.Detail();
    std::vector<fs::path> aside;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("history.sqlite3-wal.set-aside-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_TRUE(ReadBytes(aside[0].string()) == foreign) << "kept as it was";
    EXPECT_EQ(Db(path).One("PRAGMA integrity_check"), "ok");
}

// An upgrade that fails names the reason SQLite gave, not the outcome of the rollback after it.
TEST_F(HistoryFile, FailedUpgradeNamesItsReason) {
    WriteVersionOne(path);
    // Puts a table in the way of one the upgrade creates, so the upgrade fails for a reason known
    // in advance.
    Db(path, SQLITE_OPEN_READWRITE).Exec("CREATE TABLE hand_totals (x)");
    SqliteHandHistory history(path);
    EXPECT_EQ(history.Append(SampleHand(true)), HistoryWrite::kFailed);
    EXPECT_NE(history.Detail().find("hand_totals already exists"), std::string::npos)
        << history.Detail();
}

} // namespace
} // namespace quintaro::test
