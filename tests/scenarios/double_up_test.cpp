// A paid hand risked in each of the three double-up games, won and lost.
#include "cli_run.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace quintaro::test {
namespace {

using nlohmann::json;

// Only the given games ticked, then a new game whose first hand is three kings paying 3 on a
// stake of 1: credit 49, the win of 3 at stake.
std::string PaidHandWith(const std::string &untickedGames) {
    return "close Info\n" + untickedGames + "press ImgButNew\n" +
           UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\n" +
           UniformsLine({102, 305}, 1) + "press ImgButGioca\n";
}

TEST(DoubleUp, HeartbeatWonAtTheShowdownAndCollected) {
    CliMachine machine;
    std::string script = PaidHandWith("menu mnuRB\nmenu mnuUD\n");
    // Queens full of tens against three jacks; two raises of 1 by the computer.
    script += UniformsLine({112, 212, 312, 110, 210, 111, 211, 311, 412, 413}, 10) +
              "uniforms 0 0 0.5\n"
              "press ImgButRaddSi\n"
              "dump\n"
              "press ImgButRaise3\n"
              "dump\n";
    for (int press = 2; press <= 8; ++press)
        script += "press ImgButRaise3\n";
    script += "dump\npress ImgButRaise3\ndump\n";
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 4U);

    const json &first = run.dumps[0];
    EXPECT_EQ(first["DoubleGame"], 3);
    EXPECT_EQ(first["controls"]["ImgButCarta(1)"]["picture"], 112);
    EXPECT_EQ(first["controls"]["ImgButCartaCpu(1)"]["picture"], 111);
    EXPECT_EQ(first["controls"]["ImgButCarta(2)"]["picture"], 501);
    EXPECT_FALSE(first["ComputerAhead"]);
    EXPECT_EQ(first["RaiseLimit"], 3);
    EXPECT_TRUE(first["ChipsEnabled"]);
    EXPECT_TRUE(first["controls"]["ImgButPass"]["visible"]);
    EXPECT_EQ(first["controls"]["ImgRaddoppio"]["picture"], 718);
    EXPECT_EQ(first["controls"]["LblRaise"]["caption"], "Raise (max.3)");
    EXPECT_EQ(first["controls"]["ImgButRaise3"]["caption"], "Ok");
    EXPECT_TRUE(Played(first, "Drumroll.wav"));
    EXPECT_FALSE(Played(first, "S20.wav", "Drumroll.wav")); // the first two cards turn silently

    const json &raised = run.dumps[1];
    EXPECT_TRUE(raised["ComputerAhead"]);
    EXPECT_EQ(raised["ComputerShown"], 2);
    EXPECT_EQ(raised["RaiseAmount"], 1);
    EXPECT_EQ(raised["Bet"], 4);
    EXPECT_EQ(raised["RaiseLimit"], 4);
    EXPECT_EQ(raised["digits"]["ImgNumeriRil"], "000000001");
    EXPECT_EQ(raised["message"]["text"], "I'm ahead!\rI raise 1\rWill you call?");
    EXPECT_EQ(raised["controls"]["ImgButRaise3"]["caption"], "Call 1") << "Ok says it calls";
    EXPECT_TRUE(raised["message"]["shown"]);
    EXPECT_TRUE(Played(raised, "S20.wav"));

    const json &showdown = run.dumps[2];
    EXPECT_EQ(showdown["PlayerShown"], 5);
    EXPECT_EQ(showdown["ComputerShown"], 5);
    EXPECT_EQ(showdown["DoubleGame"], 0);
    EXPECT_EQ(showdown["WinStreak"], 10);
    EXPECT_EQ(showdown["Win"], 7); // the pot of 3, two raises and the two calls
    EXPECT_EQ(showdown["Credit"], 47);
    EXPECT_EQ(showdown["Statistics"]["HeartbeatWins"], 1);
    EXPECT_FALSE(showdown["controls"]["ImgButPass"]["visible"]);
    // The ending names both hands, in green, and stays until the next press.
    EXPECT_EQ(showdown["message"]["text"],
              "You win the showdown!\rYou: Full House,\rqueens over tens\rMe: Three jacks\rFull "
              "House wins.");
    EXPECT_EQ(showdown["controls"]["LblMsg"]["colour"], 0x00C000);
    EXPECT_FALSE(showdown["timers"]["TimerMsg"]["enabled"]);

    const json &collected = run.dumps[3];
    EXPECT_EQ(collected["Phase"], "Puntata");
    EXPECT_EQ(collected["Credit"], 53);
    EXPECT_EQ(collected["Bet"], 1);
    EXPECT_EQ(collected["Statistics"]["BiggestWin"], 5) << "the player's two calls are no win";
    EXPECT_FALSE(collected["controls"]["ImgButRaise3"]["visible"]);
    EXPECT_FALSE(collected["controls"]["PicNumeriBatti"]["visible"]);
}

// The computer folds against a raise once its own cards are up: the player won that
// Heartbeat, and the win counted is what the computer put in, not the player's own chips.
TEST(DoubleUp, HeartbeatWonByTheComputersFoldCountsAsAHeartbeatWin) {
    CliMachine machine;
    std::string script = PaidHandWith("menu mnuRB\nmenu mnuUD\n");
    // Four queens against a king that leads, then kings and jacks up to two pair.
    script += UniformsLine({112, 212, 312, 412, 110, 413, 111, 210, 211, 310}, 10) +
              "uniforms 0\n" // the computer raises 1 on its king
              "press ImgButRaddSi\n"
              "press ImgButRaise3\n"; // called; the pair of queens leads
    for (int press = 1; press <= 3; ++press)
        script += "press ImgButRaise3\n"; // the computer's second to fourth cards
    script += "press ImgButfiche1(0)\ndump\npress ImgButRaise3\nmenu mnuStatistic\ndump\n";
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);

    const json &raised = run.dumps[0];
    ASSERT_EQ(raised["ComputerShown"], 4);
    ASSERT_FALSE(raised["ComputerAhead"]);
    ASSERT_EQ(raised["RaiseAmount"], 1);
    ASSERT_EQ(raised["Bet"], 6); // the win of 3, the computer's raise, the call, the raise

    const json &folded = run.dumps[1];
    EXPECT_EQ(folded["Phase"], "Puntata");
    EXPECT_EQ(folded["Credit"], 52); // 47 + the pot of 6, less the next stake
    EXPECT_EQ(folded["Statistics"]["HeartbeatWins"], 1);
    EXPECT_EQ(folded["Statistics"]["BiggestWin"], 4) << "the call and the raise were the player's";
    const json &shown = folded["windows"]["FrmStatistic"]["controls"];
    EXPECT_EQ(shown["LblP(4)"]["caption"], "1");
    EXPECT_EQ(shown["LblP(5)"]["caption"], "4");
}

TEST(DoubleUp, HeartbeatPassedAfterTheComputersRaiseIsLost) {
    CliMachine machine;
    const CliResult run =
        machine.Run(PaidHandWith("menu mnuRB\nmenu mnuUD\n") +
                    UniformsLine({111, 211, 311, 412, 413, 112, 212, 312, 110, 210}, 10) +
                    "uniforms 0\n"
                    "press ImgButRaddSi\n"
                    "dump\n"
                    "press ImgButRaddNo\n" // no collecting in the middle of a Heartbeat
                    "uniforms 0.2\n"
                    "press ImgButPass\n"
                    "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    EXPECT_TRUE(run.dumps[0]["ComputerAhead"]);
    EXPECT_EQ(run.dumps[0]["Bet"], 4);
    // The pot of a running Heartbeat is not collected: the button is dark and takes nothing.
    EXPECT_FALSE(run.dumps[0]["controls"]["ImgButRaddNo"]["enabled"]);
    EXPECT_EQ(run.dumps[0]["controls"]["ImgButRaddNo"]["picture"], 709);

    const json &lost = run.dumps[1];
    EXPECT_EQ(lost["Phase"], "Puntata");
    EXPECT_EQ(lost["Win"], 0);
    EXPECT_EQ(lost["Bet"], 1);
    EXPECT_EQ(lost["Credit"], 48); // the raise was never called
    EXPECT_EQ(lost["RaiseLimit"], 0);
    EXPECT_EQ(lost["Statistics"]["HeartbeatWins"], 0);
    EXPECT_EQ(lost["message"]["text"], "You pass: the pot is mine.");
    EXPECT_NE(lost["controls"]["LblMsg"]["colour"], 0x00C000) << "a loss is not told in green";
    EXPECT_TRUE(Played(lost, "Lose.wav"));
    EXPECT_FALSE(Played(lost, "Sclick.wav"));
    for (const char *hidden : {"ImgButPass", "ImgButRaise3", "ImgRaddoppio", "PicNumeriBatti"})
        EXPECT_FALSE(lost["controls"][hidden]["visible"]) << hidden;
    EXPECT_TRUE(lost["controls"]["ImgButGioca"]["visible"]);
}

// Pass while the player is ahead would give up a pot the player may win: it asks first, and
// the player's own raise is named on Ok.
TEST(DoubleUp, PassWhileAheadAsksFirst) {
    CliMachine machine;
    const CliResult run =
        machine.Run(PaidHandWith("menu mnuRB\nmenu mnuUD\n") +
                    UniformsLine({112, 212, 312, 110, 210, 111, 211, 311, 412, 413}, 10) +
                    "uniforms 0 0 0.5\n"
                    "press ImgButRaddSi\n"
                    "press ImgButfiche1(0)\n"
                    "answer cancel\n"
                    "press ImgButPass\n"
                    "dump\n"
                    "answer ok\n"
                    "press ImgButPass\n"
                    "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    const json &kept = run.dumps[0];
    EXPECT_FALSE(kept["ComputerAhead"]);
    EXPECT_EQ(kept["Phase"], "Raddoppio") << "Cancel keeps the showdown going";
    EXPECT_EQ(kept["controls"]["ImgButRaise3"]["caption"], "Raise 1");
    ASSERT_EQ(kept["boxes"].size(), 1U);
    EXPECT_EQ(kept["boxes"][0]["text"], "You are ahead. Pass and give up the pot?");
    EXPECT_EQ(kept["boxes"][0]["buttons"], "OKCancel");
    EXPECT_EQ(run.dumps[1]["Phase"], "Puntata");
    EXPECT_EQ(run.dumps[1]["message"]["text"], "You pass: the pot is mine.");
}

// A showdown lost says so and names both hands; the next press takes the message away.
TEST(DoubleUp, HeartbeatLostAtTheShowdownNamesBothHands) {
    CliMachine machine;
    std::string script = PaidHandWith("menu mnuRB\nmenu mnuUD\n");
    // Jacks and tens against three queens; every raise of the computer is 1.
    script += UniformsLine({111, 211, 110, 210, 413, 112, 212, 312, 311, 310}, 10) +
              "uniforms 0 0 0 0 0 0 0 0 0 0\n"
              "press ImgButRaddSi\n";
    for (int press = 1; press <= 8; ++press)
        script += "press ImgButRaise3\n";
    script += "dump\npress ImgButfiche1(0)\ndump\n";
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);

    const json &lost = run.dumps[0];
    EXPECT_EQ(lost["Phase"], "Puntata");
    EXPECT_EQ(lost["PlayerShown"], 5);
    EXPECT_EQ(lost["ComputerShown"], 5);
    EXPECT_EQ(lost["message"]["text"],
              "I win the showdown.\rYou: Two Pair,\rjacks and tens\rMe: Three queens\rThree of a "
              "Kind wins.");
    EXPECT_TRUE(lost["message"]["shown"]);
    EXPECT_NE(lost["controls"]["LblMsg"]["colour"], 0x00C000);
    EXPECT_FALSE(lost["message"]["shown"] == run.dumps[1]["message"]["shown"])
        << "the next press takes the ending away";
}

// The computer raises again after the player's call: a press of Call once the raise is on the
// screen, while the window still holds the raise's pause, is taken as a call; a press before
// the raise shows (while the call's chips still fly) only shows the move to its end.
TEST(DoubleUp, CallPressedDuringTheRaisesPauseIsTaken) {
    // Jack and ten against a queen: the computer leads and raises 1 twice; the player's third
    // card, the jack of clubs, then leads.
    const std::string start = PaidHandWith("menu mnuRB\nmenu mnuUD\n") +
                              UniformsLine({111, 110, 311, 412, 413, 112, 212, 312, 210, 211}, 10) +
                              "uniforms 0 0\npress ImgButRaddSi\n";
    CliMachine machine;
    const CliResult timed = machine.Run(start + "frames\ndump\npress ImgButRaise3\nframes\n");
    ASSERT_EQ(timed.exitStatus, 0) << timed.errors;
    ASSERT_EQ(timed.dumps.size(), 3U);
    const int64_t moveStart = timed.dumps[1]["clock"];
    ASSERT_EQ(timed.dumps[1]["Bet"], 4);
    // The frame that shows the second raise: the message comes back on the table.
    int64_t raiseShown = -1;
    for (const json &frame : timed.dumps[2]["frames"])
        if (frame["controls"].contains("LblMsg") && frame["controls"]["LblMsg"]["visible"] &&
            raiseShown < 0) {
            raiseShown = frame["at"];
            EXPECT_EQ(frame["controls"]["LblMsg"]["caption"],
                      "I'm ahead!\rI raise 1\rWill you call?");
        }
    ASSERT_GT(raiseShown, moveStart) << "the call's chips show before the raise";

    const auto interrupted = [&](int64_t ms) {
        const CliResult run = machine.Run(start + "press ImgButRaise3\ninterrupt " +
                                          std::to_string(ms) + " ImgButRaise3\ndump\n");
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        return run.dumps.empty() ? json{} : run.dumps[0];
    };
    const json early = interrupted(0);
    EXPECT_EQ(early["PlayerShown"], 2) << "taken by showing the move to its end";
    EXPECT_EQ(early["Bet"], 6); // the win of 3, the first raise, the call, the second raise
    EXPECT_EQ(early["Credit"], 48);
    EXPECT_TRUE(early["ComputerAhead"]);

    const json called = interrupted(raiseShown - moveStart);
    EXPECT_EQ(called["PlayerShown"], 3) << "the call turns the next card";
    EXPECT_EQ(called["Bet"], 7) << "the player's chip goes on the pot";
    EXPECT_EQ(called["Credit"], 47) << "and comes out of the credit";
    EXPECT_FALSE(called["ComputerAhead"]) << "the jacks now lead";
}

// The last chips lost at a showdown: the ending says how, then the game is over.
TEST(DoubleUp, ShowdownLostWithTheLastChipsShowsItsEndingThenGameOver) {
    struct Language {
        const char *choice;
        const char *ending;
        const char *gameOver;
    };
    const Language languages[] = {
        {"",
         "I win the showdown.\rYou: Pair of queens\rMe: Two Pair,\rkings and tens\rTwo Pair wins.",
         "Game Over"},
        {"menu mnuLanguage(1)\n",
         "La sfida è mia.\rTu: Coppia di donne\rIo: Doppia Coppia,\rre e dieci\rVince Doppia "
         "Coppia.",
         "Partita finita"},
    };
    for (const Language &language : languages) {
        std::string script = std::string("close Info\n") + language.choice +
                             "menu mnuRB\nmenu mnuUD\npress ImgButNew\n";
        for (int i = 0; i < 4; ++i)
            script += "press ImgButfiche10(0)\n";
        for (int i = 0; i < 9; ++i)
            script += "press ImgButfiche1(0)\n";
        // Jacks on a stake of every chip, then queens against kings and tens.
        script += UniformsLine({111, 211, 410, 412, 413}, 10) + "press ImgButGioca\n" +
                  UniformsLine({102, 203, 304}, 1) + "press ImgButGioca\n" +
                  UniformsLine({112, 212, 110, 311, 113, 312, 313, 213, 210, 310}, 10) +
                  "press ImgButRaddSi\n";
        for (int press = 1; press <= 8; ++press)
            script += "press ImgButRaise3\n";
        script += "dump\nwait 4000\ndump\n";
        CliMachine machine;
        const CliResult run = machine.Run(script);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 2U);
        const json &ending = run.dumps[0];
        ASSERT_EQ(ending["Credit"], 0);
        EXPECT_EQ(ending["Phase"], "Presentazione");
        EXPECT_EQ(ending["message"]["text"], language.ending);
        EXPECT_TRUE(ending["message"]["shown"]);
        EXPECT_TRUE(ending["controls"]["ImgButNew"]["visible"]);
        EXPECT_TRUE(Played(ending, "Lose.wav") || Played(ending, "Shutdown.wav"));
        const json &over = run.dumps[1];
        EXPECT_EQ(over["message"]["text"], language.gameOver);
        EXPECT_TRUE(over["message"]["shown"]);
        EXPECT_TRUE(over["timers"]["Timermusic"]["enabled"]) << "the attract mode follows";
    }
}

// A Red and Black run after a hand that replaced two cards: seven cards are out, so the 45th
// card drawn is the last unseen one and collects the win; no card is drawn twice.
TEST(DoubleUp, RedAndBlackEndsWhenEveryUnseenCardIsDrawn) {
    const std::set<int> dealt = {113, 213, 313, 410, 411, 102, 305};
    std::vector<int> unseen;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (!dealt.contains(suit * 100 + rank))
                unseen.push_back(suit * 100 + rank);
    ASSERT_EQ(unseen.size(), 45U);
    const auto uniforms = [](int card) { return UniformsLine({card}, 1); };
    std::string script = PaidHandWith("menu mnuHeartbeat\nmenu mnuUD\n") + uniforms(unseen[0]) +
                         "press ImgButRaddSi\n";
    for (std::size_t i = 1; i < unseen.size(); ++i) {
        // Each right guess draws its card, then a word of praise.
        const bool red = unseen[i] / 100 <= 2;
        script += uniforms(unseen[i]) + "uniforms 0.5\n";
        script += red ? "press ImgButRaise1\n" : "press ImgButRaise2\n";
        if (i == unseen.size() - 2)
            script += "dump\n";
    }
    script += "dump\n";
    CliMachine machine;
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    EXPECT_EQ(run.dumps[0]["Phase"], "Raddoppio");
    EXPECT_EQ(run.dumps[0]["Statistics"]["RedBlackWins"], 43);
    const json &collected = run.dumps[1];
    EXPECT_EQ(collected["Phase"], "Puntata") << "the last unseen card ends the run";
    EXPECT_EQ(collected["Statistics"]["RedBlackWins"], 43) << "the last card is not judged";
}

// A Heartbeat that ends without a won showdown leaves its game number behind; the next paid
// hand must still be collectable.
TEST(DoubleUp, CollectingWorksAgainAfterAPassedHeartbeat) {
    CliMachine machine;
    const CliResult run = machine.Run(
        PaidHandWith("menu mnuRB\nmenu mnuUD\n") +
        UniformsLine({111, 211, 311, 412, 413, 112, 212, 312, 110, 210}, 10) +
        "uniforms 0\npress ImgButRaddSi\nuniforms 0.2\npress ImgButPass\n" +
        // Three nines (the second hand deals from nine up), collected at once.
        UniformsLine({109, 209, 309, 410, 411}, 9) + "press ImgButGioca\n" +
        UniformsLine({102, 305}, 1) + "press ImgButGioca\ndump\n" + "press ImgButRaddNo\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    const json &paid = run.dumps[0];
    EXPECT_EQ(paid["Phase"], "FineMano");
    EXPECT_EQ(paid["DoubleGame"], 3);
    EXPECT_EQ(paid["Win"], 3);
    EXPECT_EQ(paid["Credit"], 48);

    const json &collected = run.dumps[1];
    EXPECT_EQ(collected["Phase"], "Puntata");
    EXPECT_EQ(collected["Credit"], 50); // 48 + 3 less the next stake of 1
    EXPECT_EQ(collected["Bet"], 1);
    EXPECT_TRUE(Played(collected, "Sclick.wav"));
}

TEST(DoubleUp, RedAndBlackWonTwiceAndCollectedThenLost) {
    CliMachine machine;
    const CliResult run = machine.Run(
        PaidHandWith("menu mnuHeartbeat\nmenu mnuUD\n") + UniformsLine({107}, 1) +
        "press ImgButRaddSi\n"
        "dump\n" +
        UniformsLine({205}, 1) + "uniforms 0.5\npress ImgButRaise1\ndump\n" +
        UniformsLine({309}, 1) +
        "uniforms 0\npress ImgButRaise2\n"
        "press ImgButRaise3\n"
        "dump\n" +
        // The next hand: three nines (the second hand deals from nine up), then red on a spade.
        UniformsLine({109, 209, 309, 410, 411}, 9) + "press ImgButGioca\n" +
        UniformsLine({102, 305}, 1) + "press ImgButGioca\n" + UniformsLine({113}, 1) +
        "press ImgButRaddSi\n" + UniformsLine({408}, 1) +
        "uniforms 0.2\n"
        "press ImgButRaise1\n"
        "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 4U);

    const json &started = run.dumps[0];
    EXPECT_EQ(started["DoubleGame"], 1);
    EXPECT_EQ(started["ComputerHand"][0], json::parse("[107,false]"));
    EXPECT_EQ(started["controls"]["ImgButCartaCpu(1)"]["picture"], 107);
    EXPECT_EQ(started["controls"]["ImgButRaise1"]["picture"], 704);
    EXPECT_EQ(started["controls"]["ImgButRaise2"]["picture"], 705);
    EXPECT_TRUE(started["controls"]["ImgButRaise3"]["visible"]);
    EXPECT_FALSE(started["controls"]["ImgButGioca"]["visible"]);
    EXPECT_TRUE(Played(started, "Drumroll.wav"));

    const json &won = run.dumps[1];
    EXPECT_EQ(won["Win"], 6);
    EXPECT_EQ(won["Bet"], 6);
    EXPECT_EQ(won["WinStreak"], 1);
    EXPECT_EQ(won["Statistics"]["RedBlackWins"], 1);
    EXPECT_EQ(won["controls"]["ImgButCartaCpu(2)"]["picture"], 205);
    EXPECT_EQ(won["message"]["text"], "You're on fire!");
    EXPECT_TRUE(Played(won, "Clap.wav"));

    const json &collected = run.dumps[2];
    EXPECT_EQ(collected["Phase"], "Puntata");
    EXPECT_EQ(collected["Credit"], 60); // 49 + 12 less the stake of 1
    EXPECT_EQ(collected["Statistics"]["RedBlackWins"], 2);
    EXPECT_EQ(collected["Statistics"]["BiggestWin"], 12);
    EXPECT_FALSE(collected["controls"]["ImgButRaise1"]["visible"]);

    const json &lost = run.dumps[3];
    EXPECT_EQ(lost["Phase"], "Puntata");
    EXPECT_EQ(lost["ComputerHand"][1], json::parse("[408,false]"));
    EXPECT_EQ(lost["Credit"], 59); // 60 after the collection, less the stake of the next hand
    EXPECT_EQ(lost["Bet"], 1);
    EXPECT_EQ(lost["Statistics"]["RedBlackWins"], 2);
    EXPECT_EQ(lost["message"]["text"], "You lose!");
}

TEST(DoubleUp, UpAndDownWonThenLostOnAnEqualRank) {
    CliMachine machine;
    const CliResult run =
        machine.Run(PaidHandWith("menu mnuHeartbeat\nmenu mnuRB\n") + UniformsLine({407}, 1) +
                    "press ImgButRaddSi\ndump\n" + UniformsLine({212}, 1) +
                    "uniforms 0\npress ImgButRaise1\ndump\n" + UniformsLine({312}, 1) +
                    "uniforms 0.2\npress ImgButRaise2\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3U);
    EXPECT_EQ(run.dumps[0]["DoubleGame"], 2);
    EXPECT_EQ(run.dumps[0]["controls"]["ImgButRaise1"]["picture"], 706);
    EXPECT_EQ(run.dumps[0]["controls"]["ImgButRaise2"]["picture"], 707);

    const json &won = run.dumps[1];
    EXPECT_EQ(won["Win"], 6);
    EXPECT_EQ(won["Statistics"]["UpDownWins"], 1);
    EXPECT_EQ(won["Phase"], "Raddoppio");

    const json &lost = run.dumps[2];
    EXPECT_EQ(lost["Phase"], "Puntata");
    EXPECT_EQ(lost["Win"], 0);
    EXPECT_EQ(lost["Credit"], 48);
    EXPECT_EQ(lost["Statistics"]["UpDownWins"], 1);
    EXPECT_EQ(lost["ComputerHand"][2], json::parse("[312,false]"));
    EXPECT_FALSE(lost["controls"]["ImgButRaise1"]["visible"]);
    EXPECT_TRUE(lost["controls"]["ImgButRaddSi"]["visible"]);
    EXPECT_FALSE(lost["controls"]["ImgButRaddSi"]["enabled"]);
}

// The fifth card fills the row of five: the row is covered at once and the fifth card shown
// again at position 1, where the sixth card is judged against it from position 2.
TEST(DoubleUp, GuessingGamesStartTheRowAgainFromTheFifthCard) {
    struct Row {
        const char *unticked;   // the other games
        std::vector<int> cards; // each one a right first guess (red, up) after the one before
    };
    const Row rows[] = {
        {"menu mnuHeartbeat\nmenu mnuUD\n", {107, 205, 106, 204, 108, 209}},
        {"menu mnuHeartbeat\nmenu mnuRB\n", {407, 208, 309, 110, 211, 312}},
    };
    for (const Row &row : rows) {
        std::string script =
            PaidHandWith(row.unticked) + UniformsLine({row.cards[0]}, 1) + "press ImgButRaddSi\n";
        for (std::size_t i = 1; i < row.cards.size(); ++i)
            script += UniformsLine({row.cards[i]}, 1) + "uniforms 0\npress ImgButRaise1\n" +
                      (i >= 4 ? "dump\n" : "");
        CliMachine machine;
        const CliResult run = machine.Run(script);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 2U);
        const auto shown = [](const json &dump) {
            std::vector<int> pictures;
            for (int i = 1; i <= 5; ++i)
                pictures.push_back(
                    dump["controls"]["ImgButCartaCpu(" + std::to_string(i) + ")"]["picture"]);
            return pictures;
        };
        const json &fifth = run.dumps[0];
        EXPECT_EQ(fifth["Phase"], "Raddoppio") << row.unticked;
        EXPECT_EQ(fifth["WinStreak"], 4);
        EXPECT_EQ(fifth["ComputerShown"], 2);
        EXPECT_EQ(shown(fifth), (std::vector<int>{row.cards[4], 501, 501, 501, 501}));
        const json &sixth = run.dumps[1];
        EXPECT_EQ(sixth["WinStreak"], 5) << "judged against the fifth card";
        EXPECT_EQ(sixth["ComputerShown"], 3);
        EXPECT_EQ(shown(sixth), (std::vector<int>{row.cards[4], row.cards[5], 501, 501, 501}));
    }
}

// A double-up lost with no credit left ends the game, and the hand with it: no HOLD bar stays
// lit and no card marked.
TEST(DoubleUp, LostWithNoCreditLeftClearsTheHolds) {
    std::string everyChip;
    for (int i = 0; i < 4; ++i)
        everyChip += "press ImgButfiche10(0)\n";
    for (int i = 0; i < 9; ++i)
        everyChip += "press ImgButfiche1(0)\n";
    // Three kings on a stake of 50, then black guessed on a diamond.
    const std::string script = "close Info\nmenu mnuHeartbeat\nmenu mnuUD\npress ImgButNew\n" +
                               everyChip + UniformsLine({113, 213, 313, 410, 411}, 10) +
                               "press ImgButGioca\n" + UniformsLine({102, 305}, 1) +
                               "press ImgButGioca\ndump\n" + UniformsLine({107}, 1) +
                               "press ImgButRaddSi\n" + UniformsLine({205}, 1) +
                               "uniforms 0.2\npress ImgButRaise2\ndump\n";
    CliMachine machine;
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    ASSERT_EQ(run.dumps[0]["Credit"], 0);
    ASSERT_NE(HeldOnTable(run.dumps[0]), "") << "the kings are held when the hand pays";
    const json &over = run.dumps[1];
    EXPECT_EQ(over["Phase"], "Presentazione");
    EXPECT_EQ(over["message"]["text"], "Game Over");
    EXPECT_EQ(HeldOnTable(over), "");
}

// Everything staked, so nothing is left to raise with when the player leads a Heartbeat:
// the two lines of the message each read as a sentence of their own.
TEST(DoubleUp, HeartbeatLedWithNothingLeftToRaiseSaysSoInASentence) {
    CliMachine machine;
    std::string script = "close Info\nmenu mnuRB\nmenu mnuUD\npress ImgButNew\n";
    for (int i = 0; i < 4; ++i)
        script += "press ImgButfiche10(0)\n";
    for (int i = 0; i < 9; ++i)
        script += "press ImgButfiche1(0)\n";
    script += UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\n" +
              UniformsLine({102, 305}, 1) + "press ImgButGioca\n" +
              // Queens full of tens against three jacks: the player leads from the start.
              UniformsLine({112, 212, 312, 110, 210, 111, 211, 311, 412, 413}, 10) +
              "press ImgButRaddSi\nwait 600\ndump\n";
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    const json &led = run.dumps[0];
    ASSERT_EQ(led["Credit"], 0);
    EXPECT_EQ(led["DoubleGame"], 3);
    EXPECT_FALSE(led["ComputerAhead"]);
    EXPECT_EQ(led["message"]["text"], "You're ahead.\rYou have nothing left to raise.");
    EXPECT_TRUE(led["message"]["shown"]);
}

} // namespace
} // namespace quintaro::test
