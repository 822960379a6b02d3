// Scripted games through quintaro-cli and the history file they leave, read with the sqlite3
// library: the rows of a game, a kill -9 in the middle of a long session, a damaged file and
// a folder that cannot hold one.
#include "cli_run.h"
#include "history_db.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace quintaro::test {
namespace {

// A machine whose history lives in a data folder of its own.
class HistoryMachine : public CliMachine {
  public:
    HistoryMachine() {
        dataHome = Root() + "/data";
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    std::string Database() const { return dataHome + "/quintaro/history.sqlite3"; }
    std::string dataHome;
};

// Three hands: a paying pair of jacks thrown away, the pair kept and collected, and the pair
// kept and lost by passing in the Heartbeat showdown.
std::string ThreeHands() {
    return "close Info\n"
           "press ImgButNew\n" +
           UniformsLine({111, 411, 310, 212, 113}, 10) +
           "press ImgButGioca\n"
           "press ImgButHold(1)\n"
           "press ImgButHold(2)\n" +
           UniformsLine({102, 203, 304, 405, 108}, 1) + "press ImgButGioca\n" +
           UniformsLine({111, 411, 310, 212, 113}, 9) + "press ImgButGioca\n" +
           UniformsLine({102, 203, 304}, 1) +
           "press ImgButGioca\n"
           "press ImgButRaddNo\n" +
           UniformsLine({111, 411, 310, 212, 113}, 8) + "press ImgButGioca\n" +
           UniformsLine({102, 203, 304}, 1) + "press ImgButGioca\n" +
           // The computer's kings show against the player's ten: it is ahead, so the pass
           // asks nothing.
           UniformsLine({110, 210, 211, 311, 412, 213, 313, 413, 112, 312}, 10) +
           "press ImgButRaddSi\n"
           "press ImgButPass\n"
           "dump\n";
}

std::string Row(const Db &db, int id, const std::string &columns) {
    return db.One("SELECT " + columns + " FROM hands WHERE id = " + std::to_string(id));
}

TEST(HistorySession, EachFinishedHandIsOneRow) {
    HistoryMachine machine;
    const CliResult run = machine.Run(ThreeHands());
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    EXPECT_TRUE(run.dumps[0]["boxes"].empty()) << run.dumps[0]["boxes"];

    const Db db(machine.Database());
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(db.One("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(db.One("PRAGMA user_version"), "5");
    EXPECT_EQ(db.One("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.One("SELECT count(*) FROM hands"), "3");
    EXPECT_EQ(db.Column("SELECT DISTINCT game FROM hands"), std::vector<std::string>{"1"});
    EXPECT_EQ(Row(db, 1,
                  "dealt || '|' || held || '|' || final || '|' || category || '|' || "
                  "win || '|' || outcome || '|' || payout || '|' || credit_after"),
              "111 411 310 212 113|0|102 203 304 405 108|0|0|not paid|0|49.0");
    EXPECT_EQ(Row(db, 1, "best_hold & 3"), "3") << "the best hold keeps the jacks";
    EXPECT_EQ(Row(db, 1, "cost > 0 AND abs(cost - (best_ev - held_ev) * bet) < 1e-9"), "1");
    EXPECT_EQ(Row(db, 2,
                  "held || '|' || final || '|' || category || '|' || win || '|' || "
                  "outcome || '|' || payout || '|' || credit_after || '|' || cost"),
              "3|111 411 102 203 304|1|1|collected|1|49.0|0.0");
    EXPECT_EQ(Row(db, 3,
                  "double_game || '|' || double_steps || '|' || outcome || '|' || "
                  "payout || '|' || credit_after || '|' || staked"),
              "3|0|lost|0|48.0|1");
    for (const std::string &stamp : db.Column("SELECT played_at FROM hands"))
        EXPECT_TRUE(stamp.size() == 24 && stamp[10] == 'T' && stamp.back() == 'Z') << stamp;
}

// A Heartbeat the computer folds: every press of Ok is a step of the game, the one that made
// it fold too.
TEST(HistorySession, AFoldCountsThePressThatMadeIt) {
    HistoryMachine machine;
    std::string script = "close Info\n"
                         "menu mnuRB\n"
                         "menu mnuUD\n"
                         "press ImgButNew\n" +
                         UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\n" +
                         UniformsLine({102, 305}, 1) + "press ImgButGioca\n" +
                         // Queens full of tens against three jacks, raises of 1.
                         UniformsLine({112, 212, 312, 110, 210, 111, 211, 311, 412, 413}, 10) +
                         "uniforms 0 0 0.5\n"
                         "press ImgButRaddSi\n";
    for (int press = 1; press <= 6; ++press) // the computer's five cards are up
        script += "press ImgButRaise3\n";
    script += "press ImgButfiche1(0)\n" // a raise of 1 it knows it loses to
              "press ImgButRaise3\n"
              "dump\n";
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    EXPECT_EQ(run.dumps[0]["Phase"], "Puntata") << "the computer folded and the pot was taken";

    const Db db(machine.Database());
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(db.One("SELECT double_game || '|' || double_steps || '|' || outcome FROM hands "
                     "ORDER BY id DESC LIMIT 1"),
              "3|7|collected");
}

// One hand: the deal, the draw and the win collected or none, then every kSaveEvery hands a
// save, and a dump. A new game every 20 hands keeps the credit from running out.
constexpr int kSaveEvery = 5;
std::string SavedHand(int hand) {
    return std::string("press ImgButGioca\npress ImgButGioca\npress ImgButRaddNo\n") +
           (hand % kSaveEvery == 0 ? "answer ok\npress ImgButSave\n" : "") + "dump\n" +
           (hand % 20 == 0 ? "menu mnurestart\n" : "");
}

std::string SavedHands(int hands) {
    std::string script = "close Info\npress ImgButNew\n";
    for (int hand = 1; hand <= hands; ++hand)
        script += SavedHand(hand);
    return script;
}

constexpr uint64_t kKillSeed = 5;

// quintaro-cli playing a script from a file or from a pipe whose writing end the test holds;
// the test reads its dumps as they come.
class KilledSession {
  public:
    KilledSession(const HistoryMachine &machine, const std::string &scriptFile) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            const std::string config = machine.Root() + "/config";
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            setenv("XDG_CACHE_HOME", (config + "/cache").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (config + "/run").c_str(), 1);
            if (dup2(input[0], STDIN_FILENO) < 0 || dup2(output[1], STDOUT_FILENO) < 0 ||
                !freopen("/dev/null", "w", stderr))
                _exit(126);
            close(input[1]);
            close(output[0]);
            const std::string seed = std::to_string(kKillSeed);
            if (scriptFile.empty())
                execl(QUINTARO_CLI, QUINTARO_CLI, "--folder", QUINTARO_GAME_DIR, "--seed",
                      seed.c_str(), static_cast<char *>(nullptr));
            else
                execl(QUINTARO_CLI, QUINTARO_CLI, "--folder", QUINTARO_GAME_DIR, "--seed",
                      seed.c_str(), scriptFile.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        script_ = input[1];
        output_ = output[0];
        reader_ = std::thread([this] {
            char buffer[65536];
            for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) > 0;) {
                const std::lock_guard lock(mutex_);
                for (ssize_t i = 0; i < n; ++i)
                    if (buffer[i] == '\n')
                        ++dumps_;
                seen_.notify_all();
            }
            const std::lock_guard lock(mutex_);
            ended_ = true;
            seen_.notify_all();
        });
    }
    ~KilledSession() {
        Kill();
        if (feeder_.joinable())
            feeder_.join();
        if (script_ >= 0)
            close(script_);
    }
    KilledSession(const KilledSession &) = delete;
    KilledSession &operator=(const KilledSession &) = delete;

    bool Started() const { return child_ > 0; }
    // Writes the script while the session plays it, stopping where the session is gone.
    void FeedAll(const std::string &script) {
        feeder_ = std::thread([this, script] { Feed(script); });
    }
    bool Feed(const std::string &text) {
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = write(script_, text.data() + written, text.size() - written);
            if (n <= 0)
                return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    }
    // Waits until the session has written this many dumps; false when it ended before.
    bool WaitForDumps(int count) {
        std::unique_lock lock(mutex_);
        seen_.wait(lock, [&] { return dumps_ >= count || ended_; });
        return dumps_ >= count;
    }
    // Kills the session: true when it was still running. Its output up to then is read.
    bool Kill() {
        if (child_ <= 0)
            return false;
        kill(child_, SIGKILL);
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
        reader_.join();
        close(output_);
        return WIFSIGNALED(status);
    }
    // After the kill: the dumps written whole, each after a hand.
    int Dumps() const { return dumps_; }

  private:
    pid_t child_ = -1;
    int script_ = -1;
    int output_ = -1;
    std::thread reader_, feeder_;
    std::mutex mutex_;
    std::condition_variable seen_;
    int dumps_ = 0;
    bool ended_ = false;
};

// The rows as the same seeded script plays them, up to a kill or to its end.
std::vector<std::string> PlayedRows(const std::string &database) {
    return Db(database).Column("SELECT game || '|' || dealt || '|' || held || '|' || final || "
                               "'|' || outcome || '|' || payout || '|' || credit_after FROM "
                               "hands ORDER BY id");
}

// What a kill left: every hand a dump showed finished is in the history, the rows are those
// of the whole session from its start, and the saved game holds the chips of the last hand
// it was saved after, at most kSaveEvery hands before the newest one of the history.
void CheckKilledMachine(const HistoryMachine &machine, int shown,
                        const std::vector<std::string> &whole, int &saves) {
    const Db db(machine.Database());
    ASSERT_TRUE(db.ok());
    ASSERT_EQ(db.One("PRAGMA integrity_check"), "ok");
    const std::vector<std::string> rows = PlayedRows(machine.Database());
    ASSERT_GE(rows.size(), static_cast<std::size_t>(shown)) << "a finished hand is missing";
    ASSERT_LE(rows.size(), whole.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), whole.begin())) << "a row differs";

    // The game started again loads the save and shows it.
    const CliResult loaded = machine.Run("close Info\npress ImgButLoad\ndump\n", kKillSeed);
    ASSERT_EQ(loaded.exitStatus, 0) << loaded.errors;
    ASSERT_EQ(loaded.dumps.size(), 1U);
    const auto &table = loaded.dumps[0];
    const int inGame = table["Statistics"]["HandsPlayed"].get<int>();
    if (inGame == 0)
        return; // killed before the first save
    ++saves;
    // A load puts one chip of the saved credit on the bet.
    const std::string held =
        std::to_string(table["Credit"].get<int64_t>() + table["Bet"].get<int64_t>()) + ".0";
    // The hand of the save: of that number in its game, among the newest.
    bool found = false;
    for (std::size_t id = rows.size(); id > 0 && id + kSaveEvery >= rows.size(); --id)
        found = found ||
                (static_cast<int>((id - 1) % 20) + 1 == inGame &&
                 db.One("SELECT credit_after FROM hands WHERE id = " + std::to_string(id)) == held);
    EXPECT_TRUE(found) << "the saved game (hand " << inGame << " of its game, " << held
                       << " chips) is not the state after a hand of the history";
}

// Sessions killed with SIGKILL while they play a long script read from a file, or from a
// pipe, at moments set by how far they got (so a fast machine is caught as well as a slow
// one), and sessions killed the moment a dump shows a hand finished: no hand any dump showed
// finished is ever missing, and no chip is made or lost between the saved game and the
// history.
TEST(HistorySession, KillNineKeepsEveryFinishedHand) {
    constexpr int kHands = 60;
    const std::string script = SavedHands(kHands);
    HistoryMachine reference;
    const CliResult run = reference.Run(script, kKillSeed);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), std::size_t{kHands});
    const std::vector<std::string> whole = PlayedRows(reference.Database());
    ASSERT_EQ(whole.size(), std::size_t{kHands});

    const unsigned seed = std::random_device()();
    SCOPED_TRACE("moments drawn with seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The session writes at most a pipe's buffer of dumps (a few) ahead of the reader; it
    // stops well before its end.
    std::uniform_int_distribution<int> moment(1, kHands - 15);
    signal(SIGPIPE, SIG_IGN); // a write after the kill fails instead of ending the test
    int kills = 0;
    int handsChecked = 0;
    int saves = 0;
    for (const char *source : {"file", "pipe", "after a dump"}) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::string(source) + ", round " + std::to_string(round));
            HistoryMachine machine;
            const std::string file = machine.Root() + "/script.txt";
            const bool fromFile = std::string(source) == "file";
            if (fromFile)
                WriteFile(file, script);
            KilledSession session(machine, fromFile ? file : "");
            ASSERT_TRUE(session.Started());
            const int dumps = moment(random);
            if (std::string(source) == "pipe") {
                session.FeedAll(script);
            } else if (!fromFile) {
                // Fed a hand at a time: each dump is read before the next hand is sent.
                ASSERT_TRUE(session.Feed("close Info\npress ImgButNew\n"));
                for (int hand = 1; hand <= dumps; ++hand)
                    ASSERT_TRUE(session.Feed(SavedHand(hand)) && session.WaitForDumps(hand));
            }
            ASSERT_TRUE(session.WaitForDumps(dumps)) << "the session ended before the kill";
            ASSERT_TRUE(session.Kill()) << "the session ended before the kill";
            const int shown = session.Dumps();
            ASSERT_GE(shown, dumps);
            CheckKilledMachine(machine, shown, whole, saves);
            ++kills;
            handsChecked += shown;
        }
    }
    std::cout << kills << " kills, " << handsChecked << " hands shown finished before them, "
              << saves << " saved games checked against the history\n";
}

// Another program holds the history's write lock for longer than a whole session: the
// session plays every hand without waiting for it, tells the player once how many hands wait,
// and the next start writes them all in, in the order they were played.
TEST(HistorySession, HistoryHeldByAnotherProgramHoldsUpNoHand) {
    HistoryMachine machine;
    ASSERT_EQ(machine.Run(ThreeHands()).exitStatus, 0);
    constexpr int kHands = 12;
    std::string script = "close Info\npress ImgButNew\n";
    for (int hand = 1; hand <= kHands; ++hand)
        script += "press ImgButGioca\npress ImgButGioca\npress ImgButRaddNo\ndump\n";
    // After each hand, as the dumps show them: the credit and the next bet already placed.
    std::vector<std::string> credits;
    {
        const Db holder(machine.Database(), SQLITE_OPEN_READWRITE);
        holder.Exec("BEGIN IMMEDIATE");
        const CliResult held = machine.Run(script, 9);
        ASSERT_EQ(held.exitStatus, 0) << held.errors;
        ASSERT_EQ(held.dumps.size(), std::size_t{kHands});
        std::vector<std::string> told;
        for (const auto &dump : held.dumps) {
            credits.push_back(
                std::to_string(dump["Credit"].get<int64_t>() + dump["Bet"].get<int64_t>()) + ".0");
            for (const auto &box : dump["boxes"])
                told.push_back(box["text"]);
        }
        ASSERT_EQ(told.size(), 1U) << "told once";
        EXPECT_NE(told[0].find("Another program"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(" 5 hands"), std::string::npos) << told[0];
        EXPECT_EQ(held.dumps.back()["Statistics"]["HandsPlayed"], kHands);
        EXPECT_EQ(holder.One("SELECT count(*) FROM hands"), "3") << "nothing went past the lock";
    } // the lock goes with the connection

    const CliResult again = machine.Run("close Info\npress ImgButNew\npress ImgButGioca\n"
                                        "press ImgButGioca\npress ImgButRaddNo\ndump\n",
                                        10);
    ASSERT_EQ(again.exitStatus, 0) << again.errors;
    EXPECT_TRUE(again.dumps[0]["boxes"].empty()) << again.dumps[0]["boxes"];
    const Db db(machine.Database());
    EXPECT_EQ(db.One("SELECT count(*) FROM hands"), std::to_string(3 + kHands + 1));
    EXPECT_EQ(db.Column("SELECT credit_after FROM hands WHERE id BETWEEN 4 AND " +
                        std::to_string(3 + kHands) + " ORDER BY id"),
              credits);
    EXPECT_EQ(db.Column("SELECT DISTINCT game FROM hands ORDER BY id"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(db.One("SELECT count(*) FROM hands a JOIN hands b ON b.id = a.id + 1 "
                     "WHERE b.played_at < a.played_at"),
              "0")
        << "each hand keeps the time it was played";
    EXPECT_FALSE(fs::exists(machine.Database() + ".waiting"));
}

TEST(HistorySession, DamagedFileIsMovedAsideAndANewHistoryBegins) {
    HistoryMachine machine;
    const std::string garbage(8192, 'x');
    WriteFile(machine.Database(), garbage);
    const CliResult run = machine.Run(ThreeHands());
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps[0]["boxes"].size(), 1U) << "told once, not for every hand";
    const std::string told = run.dumps[0]["boxes"][0]["text"];
    EXPECT_NE(told.find("moved aside"), std::string::npos) << told;

    std::vector<fs::path> aside;
    for (const auto &entry : fs::directory_iterator(machine.dataHome + "/quintaro"))
        if (entry.path().filename().string().starts_with("history.sqlite3.damaged-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_TRUE(ReadBytes(aside[0].string()) == garbage) << "the damaged file is kept as it was";
    EXPECT_NE(told.find(aside[0].string()), std::string::npos) << "the notice names it";
    const Db db(machine.Database());
    EXPECT_EQ(db.One("SELECT count(*) FROM hands"), "3");
}

TEST(HistorySession, HistoryThatCannotBeOpenedLetsTheGameGoOn) {
    HistoryMachine machine;
    // The data folder is a file: no folder for the history can be made under it.
    WriteFile(machine.dataHome, "a file, not a folder");
    const CliResult run = machine.Run(ThreeHands());
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const auto &dump = run.dumps[0];
    ASSERT_EQ(dump["boxes"].size(), 1U);
    EXPECT_NE(std::string(dump["boxes"][0]["text"]).find("cannot be written"), std::string::npos);
    EXPECT_EQ(dump["Statistics"]["HandsPlayed"], 3) << "every hand was played";
    EXPECT_EQ(dump["Credit"], 47);
}

// The exports read every number without a throwing parser, however small, and leave out a
// row the game never writes, saying so.
TEST(HistorySession, ExportsReadEveryNumberBackAndLeaveOutUnreadableRows) {
    HistoryMachine machine;
    ASSERT_EQ(machine.Run(ThreeHands()).exitStatus, 0);
    Db(machine.Database(), SQLITE_OPEN_READWRITE)
        .Exec("UPDATE hands SET held_ev = 4.9e-324 WHERE id = 1;"
              "UPDATE hands SET category = 30000 WHERE id = 2");
    const CliResult json = machine.Command({"history", "--json"});
    ASSERT_EQ(json.exitStatus, 0) << json.errors;
    EXPECT_NE(json.errors.find(" 1 rows "), std::string::npos) << json.errors;
    const auto hands = nlohmann::json::parse(json.output);
    ASSERT_EQ(hands.size(), 2U);
    EXPECT_EQ(hands[0]["id"], 1);
    EXPECT_EQ(hands[0]["held_ev"].get<double>(), 4.9e-324);
    EXPECT_EQ(hands[1]["id"], 3);
    const CliResult newest = machine.Command({"history", "--limit", "2"});
    EXPECT_EQ(newest.exitStatus, 0) << newest.errors;
    EXPECT_NE(newest.errors.find(" 1 rows "), std::string::npos) << newest.errors;
    EXPECT_EQ(newest.output.rfind("#3 ", 0), 0U) << newest.output;
    EXPECT_EQ(std::count(newest.output.begin(), newest.output.end(), '\n'), 1);
}

// A file whose version the game does not know (here one no game writes) is neither read nor
// changed: the game goes on without its history after one notice, and the export says why.
TEST(HistorySession, FileOfAnUnknownVersionIsLeftAloneAndTheGameGoesOn) {
    HistoryMachine machine;
    fs::create_directories(machine.dataHome + "/quintaro");
    Db(machine.Database(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        .Exec("CREATE TABLE t (x); PRAGMA user_version = -7");
    const std::string before = ReadBytes(machine.Database());
    const CliResult run = machine.Run(ThreeHands());
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps[0]["boxes"].size(), 1U) << "told once";
    EXPECT_EQ(run.dumps[0]["Statistics"]["HandsPlayed"], 3);
    const CliResult exported = machine.Command({"history", "--csv"});
    EXPECT_EQ(exported.exitStatus, 1);
    EXPECT_NE(exported.errors.find("no game writes (-7)"), std::string::npos) << exported.errors;
    EXPECT_TRUE(ReadBytes(machine.Database()) == before) << "the file was changed";
}

} // namespace
} // namespace quintaro::test
