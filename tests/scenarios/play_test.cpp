// A paid hand collected, game over with the return to the attract mode, and the pauses of a
// deal at each speed.
#include "cli_run.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quintaro::test {
namespace {

using nlohmann::json;

TEST(Play, PaidHandIsCollectedAndTheStakeRepeated) {
    CliMachine machine;
    const CliResult run = machine.Run("close Info\n"
                                      "press ImgButNew\n"
                                      "press ImgButfiche1(0)\n"
                                      "press ImgButfiche1(0)\n"
                                      "press ImgButfiche1(0)\n"
                                      "press ImgButfiche1(0)\n" +
                                      UniformsLine({113, 213, 313, 410, 411}, 10) +
                                      "press ImgButGioca\n"
                                      "dump\n" +
                                      UniformsLine({102, 305}, 1) +
                                      "press ImgButGioca\n"
                                      "dump\n"
                                      "press ImgButRaddNo\n"
                                      "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3U);

    const json &dealt = run.dumps[0];
    EXPECT_EQ(dealt["Phase"], "Giocata");
    EXPECT_EQ(dealt["Credit"], 45);
    EXPECT_EQ(dealt["Bet"], 5);
    EXPECT_EQ(dealt["PlayerHand"], json::parse("[[113,true],[213,true],[313,true],"
                                               "[410,false],[411,false]]"));
    EXPECT_EQ(dealt["controls"]["ImgButHold(1)"]["picture"], 601);
    EXPECT_EQ(dealt["controls"]["ImgButHold(4)"]["picture"], 602);
    EXPECT_EQ(dealt["controls"]["LblPunt(3)"]["caption"], "15");

    const json &drawn = run.dumps[1];
    EXPECT_EQ(drawn["Phase"], "FineMano");
    EXPECT_EQ(drawn["PlayerHand"][3], json::parse("[102,false]"));
    EXPECT_EQ(drawn["PlayerResult"]["Category"], 3);
    EXPECT_EQ(drawn["Win"], 15);
    EXPECT_EQ(drawn["Bet"], 15);
    EXPECT_EQ(drawn["digits"]["ImgNumeriPunt"], "000000015");
    EXPECT_EQ(drawn["Statistics"]["HandsWon"], 1);
    EXPECT_TRUE(drawn["controls"]["ImgButRaddNo"]["enabled"]);
    EXPECT_EQ(drawn["controls"]["ImgButRaddSi"]["picture"], 708);
    EXPECT_FALSE(drawn["controls"]["ImgButGioca"]["enabled"]);

    const json &collected = run.dumps[2];
    EXPECT_EQ(collected["Phase"], "Puntata");
    EXPECT_EQ(collected["Credit"], 55); // 45 + 15, less the repeated stake of 5
    EXPECT_EQ(collected["Bet"], 5);
    EXPECT_EQ(collected["digits"]["ImgNumeriCred"], "0000000055");
    EXPECT_EQ(collected["Statistics"]["BiggestWin"], 15);
    EXPECT_EQ(collected["PlayerHand"][0], json::parse("[0,false]"));
    EXPECT_EQ(collected["controls"]["ImgButCarta(1)"]["picture"], 501);
    EXPECT_TRUE(collected["controls"]["ImgButGioca"]["enabled"]);
    EXPECT_FALSE(collected["controls"]["ImgButRaddNo"]["enabled"]);
}

TEST(Play, LosingEveryChipEndsTheGameAndTheAttractModeFollows) {
    CliMachine machine;
    std::string script = "close Info\npress ImgButNew\n";
    for (int i = 0; i < 4; ++i)
        script += "press ImgButfiche10(0)\n";
    for (int i = 0; i < 9; ++i)
        script += "press ImgButfiche1(0)\n";
    // A pair of tens does not pay; held with the rest, the draw changes nothing.
    script += UniformsLine({110, 210, 311, 412, 113}, 10) +
              "press ImgButGioca\n"
              "press ImgButHold(3)\npress ImgButHold(4)\npress ImgButHold(5)\n"
              "uniforms 0.9\n"
              "press ImgButGioca\n"
              "dump\n"
              "wait 2499\n"
              "dump\n"
              "wait 1\n"
              "dump\n";
    const CliResult run = machine.Run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3U);

    const json &over = run.dumps[0];
    EXPECT_EQ(over["Phase"], "Presentazione");
    EXPECT_EQ(over["Credit"], 0);
    EXPECT_EQ(over["Bet"], 0);
    EXPECT_EQ(over["message"], json::parse(R"({"shown": true, "text": "Game Over"})"));
    EXPECT_TRUE(over["controls"]["ImgButNew"]["visible"]);
    EXPECT_TRUE(over["controls"]["ImgButLoad"]["visible"]);
    EXPECT_TRUE(over["timers"]["Timermusic"]["enabled"]);
    EXPECT_TRUE(Played(over, "Shutdown.wav"));
    EXPECT_EQ(HeldOnTable(over), "") << "the hand's end clears the holds";

    EXPECT_FALSE(run.dumps[1]["timers"]["TimerPre"]["enabled"]);
    EXPECT_FALSE(Played(run.dumps[1], "Music.wav"));

    const json &attract = run.dumps[2];
    EXPECT_EQ(attract["Phase"], "Presentazione");
    EXPECT_TRUE(attract["timers"]["TimerPre"]["enabled"]);
    EXPECT_FALSE(attract["timers"]["Timermusic"]["enabled"]);
    EXPECT_TRUE(Played(attract, "Music.wav"));
}

// The speed of the table's pauses, chosen from the menu: the same deal takes the game's clock
// its whole time at normal speed, less when fast and none when instant; the choice is ticked in
// the menu and kept for the next start.
TEST(Play, TheSpeedOfThePausesIsChosenFromTheMenuAndKept) {
    const auto dealTime = [](const std::string &choice, json *before) {
        CliMachine machine;
        const CliResult run = machine.Run("close Info\n" + choice +
                                          "press ImgButNew\n"
                                          "dump\n" +
                                          UniformsLine({113, 213, 313, 410, 411}, 10) +
                                          "press ImgButGioca\n"
                                          "dump\n");
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_EQ(run.dumps.size(), 2U);
        if (run.dumps.size() != 2U)
            return -1.0;
        if (before)
            *before = run.dumps[1];
        return run.dumps[1]["clock"].get<double>() - run.dumps[0]["clock"].get<double>();
    };
    json fast;
    const double normal = dealTime("", nullptr);
    const double quick = dealTime("menu mnuSpeeds(1)\n", &fast);
    const double instant = dealTime("menu mnuSpeeds(2)\n", nullptr);
    EXPECT_GT(normal, 0);
    EXPECT_LT(quick, normal);
    EXPECT_GT(quick, 0);
    EXPECT_EQ(instant, 0);
    EXPECT_TRUE(fast["controls"]["mnuSpeeds(1)"]["checked"]);
    EXPECT_FALSE(fast["controls"]["mnuSpeeds(0)"]["checked"]);

    // Kept: a second start of the same player's game deals at the chosen speed.
    CliMachine machine;
    ASSERT_EQ(machine.Run("close Info\nmenu mnuSpeeds(2)\n").exitStatus, 0);
    const CliResult again = machine.Run("close Info\n"
                                        "dump\n");
    ASSERT_EQ(again.dumps.size(), 1U);
    EXPECT_TRUE(again.dumps[0]["controls"]["mnuSpeeds(2)"]["checked"]);
    EXPECT_FALSE(again.dumps[0]["controls"]["mnuSpeeds(0)"]["checked"]);
}

// The frames of a deal, as the driver prints them: the covers and each card turning, held
// for their lengths; the same frames at the fast speed, each held 40 % as long; none at the
// instant speed. The pauses held are the time the deal takes on the game's clock.
TEST(Play, TheFramesOfADealAreTheSameAtEachSpeedOnlyShorter) {
    const auto dealFrames = [](const std::string &choice) {
        CliMachine machine;
        const CliResult run = machine.Run("close Info\n" + choice +
                                          "press ImgButNew\n"
                                          "frames\n"
                                          "dump\n" +
                                          UniformsLine({113, 213, 313, 410, 411}, 10) +
                                          "press ImgButGioca\n"
                                          "frames\n"
                                          "dump\n");
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_EQ(run.dumps.size(), 4U);
        if (run.dumps.size() != 4U)
            return std::pair{json::array(), -1.0};
        const double took =
            run.dumps[3]["clock"].get<double>() - run.dumps[1]["clock"].get<double>();
        return std::pair{run.dumps[2]["frames"], took};
    };
    const auto [normal, normalTime] = dealFrames("");
    const auto [fast, fastTime] = dealFrames("menu mnuSpeeds(1)\n");
    const auto [instant, instantTime] = dealFrames("menu mnuSpeeds(2)\n");
    ASSERT_FALSE(normal.empty());
    EXPECT_TRUE(instant.empty());
    EXPECT_EQ(instantTime, 0);

    double held = 0;
    std::vector<int> turning; // the player's cards as each frame shows them turn
    for (const json &frame : normal) {
        held += frame["holdMs"].get<double>();
        for (int card = 1; card <= 5; ++card) {
            const std::string name = "ImgButCarta(" + std::to_string(card) + ")";
            if (frame["controls"].contains(name) && frame["controls"][name]["picture"] < 500) {
                turning.push_back(card);
                EXPECT_EQ(frame["holdMs"], 200) << name; // the deal's pause between cards
            }
        }
    }
    EXPECT_EQ(turning, (std::vector<int>{1, 2, 3, 4})); // the fifth ends the move, unpaused
    EXPECT_EQ(held, normalTime);

    ASSERT_EQ(fast.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        EXPECT_EQ(fast[i]["controls"], normal[i]["controls"]) << "frame " << i;
        EXPECT_EQ(fast[i]["holdMs"], normal[i]["holdMs"].get<int64_t>() * 2 / 5) << "frame " << i;
    }
    EXPECT_LT(fastTime, normalTime);
}

} // namespace
} // namespace quintaro::test
