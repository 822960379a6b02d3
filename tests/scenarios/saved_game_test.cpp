// Save, end the program, start it again: a restart leaves the saved game alone and a load
// brings it back with one chip of it staked.
#include "cli_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quintaro::test {
namespace {

using nlohmann::json;

TEST(SavedGame, SavedInOneRunLoadedInTheNext) {
    CliMachine machine;
    // A stake of 23 on a flush (hearts 2, 10, J, Q, K) pays 230: credit 27 + 230 - 23 = 234.
    std::string script = "close Info\npress ImgButNew\n"
                         "press ImgButfiche10(0)\npress ImgButfiche10(0)\n"
                         "press ImgButfiche1(0)\npress ImgButfiche1(0)\n" +
                         UniformsLine({110, 111, 112, 113, 410}, 10) +
                         "press ImgButGioca\n"
                         "press ImgButHold(2)\npress ImgButHold(3)\npress ImgButHold(4)\n"
                         "press ImgButHold(5)\n" +
                         UniformsLine({102}, 1) +
                         "press ImgButGioca\n"
                         "press ImgButRaddNo\n"
                         "answer ok\n"
                         "press ImgButSave\n"
                         "dump\n"
                         "press ImgButEnd\n"
                         "dump\n";
    const CliResult saved = machine.Run(script);
    ASSERT_EQ(saved.exitStatus, 0) << saved.errors;
    ASSERT_EQ(saved.dumps.size(), 1U); // the game ended before the second dump
    EXPECT_EQ(saved.dumps[0]["Credit"], 234);
    EXPECT_EQ(saved.dumps[0]["Statistics"]["BestCategory"], 6);
    ASSERT_EQ(saved.dumps[0]["boxes"].size(), 1U);
    EXPECT_EQ(saved.dumps[0]["boxes"][0]["buttons"], "OKCancel");
    EXPECT_EQ(saved.dumps[0]["message"]["text"], "Game saved.");

    std::ifstream file(machine.SettingsFile());
    std::stringstream stored;
    stored << file.rdbuf();
    EXPECT_NE(stored.str().find("P1="), std::string::npos);
    EXPECT_EQ(stored.str().find("234"), std::string::npos) << "stored in plain text";

    const CliResult loaded = machine.Run("close Info\n"
                                         "press ImgButNew\n"
                                         "dump\n"
                                         "menu mnurestart\n"
                                         "menu mnuLoad\n"
                                         "dump\n");
    ASSERT_EQ(loaded.exitStatus, 0) << loaded.errors;
    ASSERT_EQ(loaded.dumps.size(), 2U);
    EXPECT_EQ(loaded.dumps[0]["Credit"], 49);
    EXPECT_EQ(loaded.dumps[0]["Statistics"]["HandsPlayed"], 0);

    const json &restored = loaded.dumps[1];
    EXPECT_EQ(restored["Credit"], 233);
    EXPECT_EQ(restored["Bet"], 1);
    EXPECT_EQ(restored["digits"]["ImgNumeriCred"], "0000000233");
    EXPECT_EQ(restored["Statistics"], json::parse(R"({"HandsPlayed": 1, "HandsWon": 1,
        "UpDownWins": 0, "RedBlackWins": 0, "HeartbeatWins": 0, "BiggestWin": 230,
        "BestCategory": 6})"));
    EXPECT_EQ(restored["message"]["text"], "Saved game loaded.");
}

} // namespace
} // namespace quintaro::test
