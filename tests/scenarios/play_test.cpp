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
    // The bet meter keeps the bet; the win waits on the bet pile and in the win meter.
    EXPECT_EQ(drawn["digits"]["ImgNumeriPunt"], "000000005");
    EXPECT_EQ(drawn["digits"]["ImgNumeriVinc"], "000000015");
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
// longest when relaxed, less at normal speed, less again when fast and none when instant; the
// choice is ticked in the menu and kept for the next start. "normal" stored by an earlier
// version, whose normal pace is now the relaxed one, keeps meaning that pace.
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
    json relaxedChoice;
    const double relaxed = dealTime("menu mnuSpeeds(3)\n", &relaxedChoice);
    const double normal = dealTime("", nullptr);
    const double quick = dealTime("menu mnuSpeeds(1)\n", &fast);
    const double instant = dealTime("menu mnuSpeeds(2)\n", nullptr);
    EXPECT_GT(relaxed, normal);
    EXPECT_GT(normal, quick);
    EXPECT_GT(quick, 0);
    EXPECT_EQ(instant, 0);
    EXPECT_TRUE(fast["controls"]["mnuSpeeds(1)"]["checked"]);
    EXPECT_FALSE(fast["controls"]["mnuSpeeds(0)"]["checked"]);
    EXPECT_TRUE(relaxedChoice["controls"]["mnuSpeeds(3)"]["checked"]);
    EXPECT_EQ(relaxedChoice["controls"]["mnuSpeeds(3)"]["caption"], "Relaxed");

    // Kept: a second start of the same player's game deals at the chosen speed.
    CliMachine machine;
    ASSERT_EQ(machine.Run("close Info\nmenu mnuSpeeds(2)\n").exitStatus, 0);
    const CliResult again = machine.Run("close Info\n"
                                        "dump\n");
    ASSERT_EQ(again.dumps.size(), 1U);
    EXPECT_TRUE(again.dumps[0]["controls"]["mnuSpeeds(2)"]["checked"]);
    EXPECT_FALSE(again.dumps[0]["controls"]["mnuSpeeds(0)"]["checked"]);

    WriteFile(machine.SettingsFile(), "[Impostazioni]\nSpeed=normal\n");
    const double stored = [&] {
        const CliResult run =
            machine.Run("close Info\npress ImgButNew\ndump\n" +
                        UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\ndump\n");
        EXPECT_EQ(run.dumps.size(), 2U);
        if (run.dumps.size() != 2U)
            return -1.0;
        EXPECT_TRUE(run.dumps[1]["controls"]["mnuSpeeds(3)"]["checked"]);
        return run.dumps[1]["clock"].get<double>() - run.dumps[0]["clock"].get<double>();
    }();
    EXPECT_EQ(stored, relaxed);
}

// The frames of a hand, as the driver prints them: the deal, each card turning, held for its
// step; the draw, its covers and the drawn cards. At the normal speed the first card comes on
// the screen within one card's step of the press, the deal ends within half a second, and the
// first drawn card within one step of the press that draws; no frame is held without a
// change. The relaxed speed shows the same frames at the table's earlier pace, the fast one
// each held 40 % as long as at the normal speed, the instant one none.
TEST(Play, TheFramesOfAHandAreTheSameAtEachSpeedOnlyHeldLonger) {
    struct Hand {
        json deal, draw;             // the frames
        double dealPress, drawPress; // the clock at each press
        double dealTook, drawTook;   // the clock from each press to the end of its move
    };
    const auto playFrames = [](const std::string &choice) {
        CliMachine machine;
        const CliResult run = machine.Run("close Info\n" + choice +
                                          "press ImgButNew\n"
                                          "frames\n"
                                          "dump\n" +
                                          UniformsLine({113, 213, 313, 410, 411}, 10) +
                                          "press ImgButGioca\n"
                                          "frames\n"
                                          "dump\n" +
                                          UniformsLine({102, 305}, 1) +
                                          "press ImgButGioca\n"
                                          "frames\n"
                                          "dump\n");
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_EQ(run.dumps.size(), 6U);
        if (run.dumps.size() != 6U)
            return Hand{};
        const auto clock = [&](std::size_t i) { return run.dumps[i]["clock"].get<double>(); };
        return Hand{run.dumps[2]["frames"], run.dumps[4]["frames"], clock(1), clock(3),
                    clock(3) - clock(1),    clock(5) - clock(3)};
    };
    // When the frame showing a card face of the places given first comes, from the press.
    const auto firstFace = [](const json &frames, double press, std::vector<int> places) {
        for (const json &frame : frames)
            for (int card : places) {
                const std::string name = "ImgButCarta(" + std::to_string(card) + ")";
                if (frame["controls"].contains(name) && frame["controls"][name]["picture"] < 500)
                    return frame["at"].get<double>() - press;
            }
        return -1.0;
    };
    const Hand normal = playFrames("");
    const Hand relaxed = playFrames("menu mnuSpeeds(3)\n");
    const Hand fast = playFrames("menu mnuSpeeds(1)\n");
    const Hand instant = playFrames("menu mnuSpeeds(2)\n");
    ASSERT_FALSE(normal.deal.empty());
    ASSERT_FALSE(normal.draw.empty());
    EXPECT_TRUE(instant.deal.empty());
    EXPECT_TRUE(instant.draw.empty());
    EXPECT_EQ(instant.dealTook + instant.drawTook, 0);

    constexpr double kCardStep = 100;
    const double dealFirst = firstFace(normal.deal, normal.dealPress, {1});
    EXPECT_GE(dealFirst, 0);
    EXPECT_LE(dealFirst, kCardStep);
    EXPECT_LE(normal.dealTook, 500);
    const double drawFirst = firstFace(normal.draw, normal.drawPress, {4, 5});
    EXPECT_GE(drawFirst, 0);
    EXPECT_LE(drawFirst, kCardStep);

    for (const Hand *hand : {&normal, &relaxed, &fast})
        for (const json *frames : {&hand->deal, &hand->draw})
            for (const json &frame : *frames)
                EXPECT_FALSE(frame["controls"].empty()) << "a frame held without a change";

    double held = 0;
    std::vector<int> turning; // the player's cards as each frame shows them turn
    for (const json &frame : normal.deal) {
        held += frame["holdMs"].get<double>();
        for (int card = 1; card <= 5; ++card) {
            const std::string name = "ImgButCarta(" + std::to_string(card) + ")";
            if (frame["controls"].contains(name) && frame["controls"][name]["picture"] < 500) {
                turning.push_back(card);
                EXPECT_EQ(frame["holdMs"], kCardStep) << name;
            }
        }
    }
    EXPECT_EQ(turning, (std::vector<int>{1, 2, 3, 4})); // the fifth ends the move, unpaused
    EXPECT_EQ(held, normal.dealTook);

    for (const auto &[frames, normalFrames] :
         {std::pair{&relaxed.deal, &normal.deal}, std::pair{&relaxed.draw, &normal.draw},
          std::pair{&fast.deal, &normal.deal}, std::pair{&fast.draw, &normal.draw}}) {
        ASSERT_EQ(frames->size(), normalFrames->size());
        for (std::size_t i = 0; i < frames->size(); ++i)
            EXPECT_EQ((*frames)[i]["controls"], (*normalFrames)[i]["controls"]) << "frame " << i;
    }
    for (std::size_t i = 0; i < normal.deal.size(); ++i)
        EXPECT_EQ(fast.deal[i]["holdMs"], normal.deal[i]["holdMs"].get<int64_t>() * 2 / 5);
    // The relaxed pace: 200 ms a card, and the covered cards lie 700 ms before the draw.
    EXPECT_EQ(relaxed.dealTook, 800);
    EXPECT_GE(firstFace(relaxed.draw, relaxed.drawPress, {4, 5}), 700);
    EXPECT_LT(fast.dealTook + fast.drawTook, normal.dealTook + normal.drawTook);
}

} // namespace
} // namespace quintaro::test
