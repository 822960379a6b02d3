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
#include <cstdlib>
#include <filesystem>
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
           UniformsLine({102, 203, 304}, 1) +
           "press ImgButGioca\n"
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
    EXPECT_EQ(db.One("PRAGMA user_version"), "3");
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

// A long session of random hands with a restart now and then, so the credit never runs out.
std::string LongSession(int rounds) {
    std::string script = "close Info\npress ImgButNew\n";
    for (int round = 0; round < rounds; ++round) {
        for (int hand = 0; hand < 20; ++hand)
            script += "press ImgButGioca\npress ImgButGioca\npress ImgButRaddNo\n";
        script += "menu mnurestart\n";
    }
    return script;
}

// The session reads its script from a pipe whose writing end the test keeps open, so it
// cannot run out of lines and end before the kill however fast the machine is.
struct PipedCli {
    pid_t child = -1;
    int script = -1; // the writing end
};

PipedCli StartCli(const HistoryMachine &machine) {
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", (machine.Root() + "/config").c_str(), 1);
        close(ends[1]);
        if (dup2(ends[0], STDIN_FILENO) < 0 || !freopen("/dev/null", "w", stdout))
            _exit(126);
        execl(QUINTARO_CLI, QUINTARO_CLI, "--folder", QUINTARO_GAME_DIR, "--seed", "5",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    close(ends[0]);
    return {child, ends[1]};
}

// Writes the script while the session plays it; stops where the session is gone.
void Feed(int fd, const std::string &script) {
    std::size_t written = 0;
    while (written < script.size()) {
        const ssize_t n = write(fd, script.data() + written, script.size() - written);
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

int CountRows(const std::string &path) {
    if (!fs::exists(path))
        return 0;
    const Db db(path);
    try {
        return db.ok() ? std::stoi(db.One("SELECT count(*) FROM hands")) : 0;
    } catch (const std::exception &) {
        return 0; // not created yet
    }
}

TEST(HistorySession, KillNineKeepsEveryFinishedHand) {
    const std::string script = LongSession(30);
    HistoryMachine killed;
    signal(SIGPIPE, SIG_IGN); // a write after the kill fails instead of ending the test
    const PipedCli cli = StartCli(killed);
    ASSERT_GT(cli.child, 0);
    std::thread feeder(Feed, cli.script, script);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (CountRows(killed.Database()) < 40 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(cli.child, SIGKILL);
    int status = 0;
    waitpid(cli.child, &status, 0);
    feeder.join();
    close(cli.script);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the session ended before the kill";

    const Db db(killed.Database());
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(db.One("PRAGMA integrity_check"), "ok");
    const int rows = std::stoi(db.One("SELECT count(*) FROM hands"));
    ASSERT_GE(rows, 40);
    EXPECT_EQ(db.One("SELECT max(id) FROM hands"), std::to_string(rows)) << "a hand is missing";

    // The same seeded session played to its end deals the same hands: the killed run's rows
    // are the first rows of the whole run, each complete.
    HistoryMachine whole;
    const CliResult run = whole.Run(script, 5);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const Db reference(whole.Database());
    const std::string columns =
        "SELECT game || dealt || held || final || category || win || outcome || payout || "
        "credit_after || best_hold || held_ev FROM hands WHERE id <= " +
        std::to_string(rows) + " ORDER BY id";
    EXPECT_EQ(db.Column(columns), reference.Column(columns));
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
