// Save, end the program, start it again: a restart leaves the saved game alone and a load
// brings it back with one chip of it staked.
#include "cli_run.h"
#include "saved_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quintaro::test {
namespace {

using nlohmann::json;

// A first hand lost on a stake of 1: a pair of tens, held, and three small cards drawn to it.
// Credit 48, bet 1.
std::string LostFirstHand() {
    return UniformsLine({110, 210, 311, 412, 113}, 10) + "press ImgButGioca\n" +
           UniformsLine({102, 305, 407}, 1) + "press ImgButGioca\n";
}

TEST(SavedGame, SavedInOneRunLoadedInTheNext) {
    CliMachine machine;
    // A stake of 23 on a flush (hearts 2, 10, J, Q, K) pays 230: credit 27 + 230 - 23 = 234,
    // with the next stake of 23 on the bet.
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
    EXPECT_EQ(saved.dumps[0]["boxes"][0]["text"], "Save this game?") << "nothing saved before";
    EXPECT_EQ(saved.dumps[0]["message"]["text"], "Game saved.");

    std::ifstream file(machine.SettingsFile());
    std::stringstream stored;
    stored << file.rdbuf();
    EXPECT_NE(stored.str().find("P1="), std::string::npos);
    EXPECT_EQ(stored.str().find("234"), std::string::npos) << "stored in plain text";

    // A restart and a load with other chips on the table ask first: the restart whether to
    // save them over the saved game, the load whether to give them up for the saved game.
    const CliResult loaded = machine.Run("close Info\n"
                                         "press ImgButNew\n"
                                         "dump\n" +
                                         LostFirstHand() +
                                         "answer cancel\n"
                                         "menu mnurestart\n"
                                         "answer ok\n"
                                         "menu mnuLoad\n"
                                         "dump\n");
    ASSERT_EQ(loaded.exitStatus, 0) << loaded.errors;
    ASSERT_EQ(loaded.dumps.size(), 2U);
    EXPECT_EQ(loaded.dumps[0]["Credit"], 49);
    EXPECT_EQ(loaded.dumps[0]["Statistics"]["HandsPlayed"], 0);
    const json &asked = loaded.dumps[1]["boxes"];
    ASSERT_EQ(asked.size(), 2U) << asked;
    EXPECT_EQ(asked[0]["text"],
              "Save the game before starting a new one? It replaces the game saved before.");
    EXPECT_EQ(asked[0]["buttons"], "YesNoCancel");
    EXPECT_EQ(asked[1]["text"],
              "Load the saved game? The chips on the table now are not saved and are lost.");
    EXPECT_EQ(asked[1]["buttons"], "OKCancel");

    // The whole holding of 257 came back, one chip of it staked.
    const json &restored = loaded.dumps[1];
    EXPECT_EQ(restored["Credit"], 256);
    EXPECT_EQ(restored["Bet"], 1);
    EXPECT_EQ(restored["digits"]["ImgNumeriCred"], "0000000256");
    EXPECT_EQ(restored["Statistics"], json::parse(R"({"HandsPlayed": 1, "HandsWon": 1,
        "UpDownWins": 0, "RedBlackWins": 0, "HeartbeatWins": 0, "BiggestWin": 230,
        "BestCategory": 6})"));
    EXPECT_EQ(restored["message"]["text"], "Saved game loaded.");
}

// Chips on the bet and a win waiting to be collected are saved with the credit.
TEST(SavedGame, TheBetAndAPendingWinAreSaved) {
    CliMachine machine;
    const CliResult onTheBet = machine.Run("close Info\npress ImgButNew\n"
                                           "press ImgButfiche10(0)\npress ImgButfiche10(0)\n"
                                           "answer ok\npress ImgButSave\ndump\n"
                                           "menu mnurestart\nmenu mnuLoad\ndump\n");
    ASSERT_EQ(onTheBet.exitStatus, 0) << onTheBet.errors;
    ASSERT_EQ(onTheBet.dumps.size(), 2U);
    EXPECT_EQ(onTheBet.dumps[0]["Credit"], 29);
    EXPECT_EQ(onTheBet.dumps[0]["Bet"], 21);
    EXPECT_EQ(onTheBet.dumps[1]["Credit"], 49);
    EXPECT_EQ(onTheBet.dumps[1]["Bet"], 1);

    // Three jacks on a stake of 1 pay 3, waiting on the bet to be collected or doubled (the
    // deal holds the jacks already; the other two are held too).
    const CliResult pending =
        machine.Run("close Info\npress ImgButNew\n" + UniformsLine({111, 211, 311, 412, 313}, 10) +
                    "press ImgButGioca\n"
                    "press ImgButHold(4)\npress ImgButHold(5)\npress ImgButGioca\n"
                    "answer ok\npress ImgButSave\ndump\nmenu mnuLoad\ndump\n");
    ASSERT_EQ(pending.exitStatus, 0) << pending.errors;
    ASSERT_EQ(pending.dumps.size(), 2U);
    EXPECT_EQ(pending.dumps[0]["boxes"].at(0)["text"],
              "Save this game? It replaces the game saved before.");
    EXPECT_EQ(pending.dumps[0]["Credit"], 49);
    EXPECT_EQ(pending.dumps[0]["Win"], 3);
    EXPECT_EQ(pending.dumps[0]["Statistics"]["BiggestWin"], 0) << "not collected on the table";
    EXPECT_EQ(ReadSavedKeys(machine).at("S6"), "3") << "saved as collected";
    EXPECT_EQ(pending.dumps[1]["Credit"], 51);
    EXPECT_EQ(pending.dumps[1]["Statistics"]["BiggestWin"], 3);
}

// A save during a Heartbeat keeps what is the player's: the win staked and the player's own
// chips in the pot, not the raise the computer put in.
TEST(SavedGame, SaveDuringAHeartbeatKeepsOnlyThePlayersChips) {
    CliMachine machine;
    const CliResult run = machine.Run(
        "close Info\nmenu mnuRB\nmenu mnuUD\npress ImgButNew\n" +
        UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\n" +
        UniformsLine({102, 305}, 1) + "press ImgButGioca\n" +
        // Queens full of tens against three jacks: the computer's pair of jacks raises 1.
        UniformsLine({112, 212, 312, 110, 210, 111, 211, 311, 412, 413}, 10) +
        "uniforms 0 0 0.5\n"
        "press ImgButRaddSi\n"
        "press ImgButRaise3\n"
        "dump\n"
        "answer ok\npress ImgButSave\nmenu mnuLoad\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    const json &raised = run.dumps[0];
    ASSERT_TRUE(raised["ComputerAhead"]);
    EXPECT_EQ(raised["Credit"], 49);
    EXPECT_EQ(raised["Win"], 3);
    EXPECT_EQ(raised["Bet"], 4); // the win and the computer's raise of 1
    const json &loaded = run.dumps[1];
    EXPECT_EQ(loaded["Credit"].get<double>() + loaded["Bet"].get<double>(), 49 + 3);
}

// Before any game has started there is nothing to save: Save stores nothing and leaving asks
// nothing.
TEST(SavedGame, NothingToSaveBeforeAGame) {
    CliMachine machine;
    const CliResult saving = machine.Run("close Info\nanswer ok\npress ImgButSave\ndump\n");
    ASSERT_EQ(saving.exitStatus, 0) << saving.errors;
    ASSERT_EQ(saving.dumps.size(), 1U);
    EXPECT_TRUE(saving.dumps[0]["boxes"].empty()) << saving.dumps[0]["boxes"];
    const CliResult loading = machine.Run("close Info\nmenu mnuLoad\ndump\n");
    ASSERT_EQ(loading.dumps.size(), 1U);
    EXPECT_EQ(loading.dumps[0]["message"]["text"], "No saved game was found.");

    // Asked, the player would stay (Cancel) and the table would be dumped.
    const CliResult leaving = machine.Run("close Info\nanswer cancel\npress ImgButEnd\ndump\n");
    EXPECT_EQ(leaving.exitStatus, 0) << leaving.errors;
    EXPECT_TRUE(leaving.dumps.empty()) << "the game asked before leaving";
}

// Load without a saved game starts a new game with empty statistics, and says so.
TEST(SavedGame, LoadWithoutASavedGameSaysSo) {
    CliMachine machine;
    const CliResult run = machine.Run("close Info\npress ImgButNew\nmenu mnuLoad\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    EXPECT_TRUE(run.dumps[0]["boxes"].empty()) << "an untouched game loses nothing";
    EXPECT_EQ(run.dumps[0]["message"]["text"], "No saved game was found.");
    EXPECT_EQ(run.dumps[0]["Credit"], 49);
    EXPECT_EQ(run.dumps[0]["Statistics"], json::parse(R"({"HandsPlayed": 0, "HandsWon": 0,
        "UpDownWins": 0, "RedBlackWins": 0, "HeartbeatWins": 0, "BiggestWin": 0,
        "BestCategory": 0})"));
}

// A start that changes nothing leaves the settings file exactly as it was.
TEST(SavedGame, AStartThatChangesNothingWritesNothing) {
    CliMachine machine;
    const std::string stored =
        "; kept as written\n[Impostazioni]\nlingua = English\nWelcomeTold = S\n";
    WriteFile(machine.SettingsFile(), stored);
    const CliResult run = machine.Run("close Info\npress ImgButNew\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    std::ifstream file(machine.SettingsFile());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), stored);
}

// Leaving with a credit that the saved game does not hold asks first, in the pack's language;
// Cancel stays, No leaves without saving, Yes saves and leaves. A load with nothing at stake
// does not ask.
TEST(SavedGame, LeavingAsksToSaveACreditTheSavedGameDoesNotHold) {
    CliMachine machine;
    const CliResult stayed = machine.Run("close Info\n"
                                         "press ImgButNew\n"
                                         "menu mnurestart\n"
                                         "dump\n"
                                         "answer cancel\n"
                                         "press ImgButEnd\n"
                                         "answer cancel\n"
                                         "close Main\n"
                                         "dump\n"
                                         "answer no\n"
                                         "menu chiudi\n"
                                         "dump\n");
    ASSERT_EQ(stayed.exitStatus, 0) << stayed.errors;
    ASSERT_EQ(stayed.dumps.size(), 2U) << "the game ended at the No";
    EXPECT_TRUE(stayed.dumps[0]["boxes"].empty()) << "an untouched game restarts unasked";
    EXPECT_EQ(stayed.dumps[0]["Phase"], "Puntata");
    const json &asked = stayed.dumps[1];
    ASSERT_EQ(asked["boxes"].size(), 2U);
    for (const json &box : asked["boxes"]) {
        EXPECT_EQ(box["text"], "Save the game before leaving?");
        EXPECT_EQ(box["buttons"], "YesNoCancel");
    }
    EXPECT_TRUE(asked["window"]["visible"]);
    EXPECT_EQ(asked["Phase"], "Puntata");
    std::ifstream unsaved(machine.SettingsFile());
    std::stringstream before;
    before << unsaved.rdbuf();
    EXPECT_EQ(before.str().find("P1="), std::string::npos) << "No saves nothing";

    const CliResult italian = machine.Run("close Info\nmenu mnuLanguage(1)\npress ImgButNew\n"
                                          "answer yes\nclose Main\ndump\n");
    ASSERT_EQ(italian.exitStatus, 0) << italian.errors;
    EXPECT_TRUE(italian.dumps.empty()) << "Yes ends the game";

    // The saved holding of 50 (credit and bet) is the holding after a load: leaving asks
    // nothing.
    const CliResult loaded = machine.Run("close Info\nmenu mnuLoad\ndump\nanswer cancel\n"
                                         "menu mnuLoad\npress ImgButEnd\ndump\n");
    ASSERT_EQ(loaded.exitStatus, 0) << loaded.errors;
    ASSERT_EQ(loaded.dumps.size(), 1U);
    EXPECT_EQ(loaded.dumps[0]["Credit"], 49);
    EXPECT_TRUE(loaded.dumps[0]["boxes"].empty()) << "a load does not ask";
}

// A saved game of 500 chips with statistics of its own.
const SavedKeys kSaved = {{"P1", "500"}, {"S1", "20"}, {"S2", "5"},  {"S3", "0"},
                          {"S4", "0"},   {"S5", "0"},  {"S6", "40"}, {"S7", "3"}};

// A restart asks only when chips would be lost: an untouched new game and an untouched loaded
// one restart at once. Asked, the question names the saved game that its Yes replaces; Cancel
// keeps the table, No restarts and leaves the saved game alone, Yes saves and restarts.
TEST(SavedGame, RestartAsksOnlyWhenChipsWouldBeLost) {
    CliMachine machine;
    StoreSavedKeys(machine, kSaved);
    ASSERT_EQ(ReadSavedKeys(machine), kSaved);
    const CliResult untouched = machine.Run("close Info\npress ImgButNew\nmenu mnurestart\ndump\n"
                                            "menu mnuLoad\nmenu mnurestart\ndump\n");
    ASSERT_EQ(untouched.exitStatus, 0) << untouched.errors;
    ASSERT_EQ(untouched.dumps.size(), 2U);
    for (const json &restarted : untouched.dumps) {
        EXPECT_TRUE(restarted["boxes"].empty()) << restarted["boxes"];
        EXPECT_EQ(restarted["Credit"], 49);
        EXPECT_EQ(restarted["Statistics"]["HandsPlayed"], 0);
        EXPECT_EQ(restarted["message"]["text"], "New game!");
    }
    EXPECT_EQ(ReadSavedKeys(machine), kSaved);

    const std::string question =
        "Save the game before starting a new one? It replaces the game saved before.";
    const CliResult refused = machine.Run("close Info\npress ImgButNew\n" + LostFirstHand() +
                                          "answer cancel\nmenu mnurestart\ndump\n"
                                          "answer no\nmenu mnurestart\ndump\n");
    ASSERT_EQ(refused.exitStatus, 0) << refused.errors;
    ASSERT_EQ(refused.dumps.size(), 2U);
    for (const json &asked : refused.dumps) {
        ASSERT_EQ(asked["boxes"].size(), 1U);
        EXPECT_EQ(asked["boxes"][0]["text"], question);
        EXPECT_EQ(asked["boxes"][0]["buttons"], "YesNoCancel");
    }
    EXPECT_EQ(refused.dumps[0]["Credit"], 48) << "Cancel keeps the table";
    EXPECT_EQ(refused.dumps[0]["Statistics"]["HandsPlayed"], 1);
    EXPECT_EQ(refused.dumps[1]["Credit"], 49) << "No restarts";
    EXPECT_EQ(refused.dumps[1]["Statistics"]["HandsPlayed"], 0);
    EXPECT_EQ(ReadSavedKeys(machine), kSaved);

    const CliResult saved = machine.Run("close Info\npress ImgButNew\n" + LostFirstHand() +
                                        "answer yes\nmenu mnurestart\ndump\n");
    ASSERT_EQ(saved.exitStatus, 0) << saved.errors;
    ASSERT_EQ(saved.dumps.size(), 1U);
    EXPECT_EQ(saved.dumps[0]["boxes"].at(0)["text"], question);
    EXPECT_EQ(saved.dumps[0]["Credit"], 49);
    EXPECT_EQ(saved.dumps[0]["Statistics"]["HandsPlayed"], 0);
    EXPECT_EQ(ReadSavedKeys(machine), (SavedKeys{{"P1", "49"},
                                                 {"S1", "1"},
                                                 {"S2", "0"},
                                                 {"S3", "0"},
                                                 {"S4", "0"},
                                                 {"S5", "0"},
                                                 {"S6", "0"},
                                                 {"S7", "1"}}));
}

// Leaving with chips that the saved game does not hold asks as before, and names the saved
// game that its Yes replaces; Cancel leaves the saved game alone.
TEST(SavedGame, LeavingNamesTheSavedGameThatItsYesReplaces) {
    CliMachine machine;
    StoreSavedKeys(machine, kSaved);
    const CliResult run =
        machine.Run("close Info\npress ImgButNew\nanswer cancel\npress ImgButEnd\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    ASSERT_EQ(run.dumps[0]["boxes"].size(), 1U);
    EXPECT_EQ(run.dumps[0]["boxes"][0]["text"],
              "Save the game before leaving? It replaces the game saved before.");
    EXPECT_EQ(ReadSavedKeys(machine), kSaved);
}

// Load without a saved game starts a new game; with chips on the table it first asks as a
// restart does. Yes saves them, a win waiting on the bet as collected (in the statistics too),
// and still starts the new game; No starts it without saving; Cancel keeps the table.
TEST(SavedGame, LoadWithoutASavedGameAsksThenStartsANewGame) {
    struct Case {
        const char *answer;
        SavedKeys saved;
        bool started;
    };
    const Case cases[] = {
        {"yes",
         {{"P1", "52"},
          {"S1", "1"},
          {"S2", "1"},
          {"S3", "0"},
          {"S4", "0"},
          {"S5", "0"},
          {"S6", "3"},
          {"S7", "3"}},
         true},
        {"no", {}, true},
        {"cancel", {}, false},
    };
    for (const Case &c : cases) {
        CliMachine machine;
        // Three kings on a stake of 1: the win of 3 waits on the bet, credit 49.
        const CliResult run = machine.Run(
            "close Info\npress ImgButNew\n" + UniformsLine({113, 213, 313, 410, 411}, 10) +
            "press ImgButGioca\n" + UniformsLine({102, 305}, 1) + "press ImgButGioca\ndump\n" +
            "answer " + c.answer + "\nmenu mnuLoad\ndump\n");
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 2U);
        ASSERT_EQ(run.dumps[0]["Win"], 3);
        EXPECT_EQ(ReadSavedKeys(machine), c.saved) << c.answer;
        const json &after = run.dumps[1];
        ASSERT_EQ(after["boxes"].size(), 1U) << c.answer;
        EXPECT_EQ(after["boxes"][0]["text"], "Save the game before starting a new one?");
        if (c.started) {
            EXPECT_EQ(after["Phase"], "Puntata") << c.answer;
            EXPECT_EQ(after["Credit"], 49) << c.answer;
            EXPECT_EQ(after["Bet"], 1);
            EXPECT_EQ(after["Statistics"]["HandsPlayed"], 0);
            EXPECT_EQ(after["message"]["text"], "No saved game was found.");
        } else {
            EXPECT_EQ(after["Phase"], "FineMano");
            EXPECT_EQ(after["Win"], 3);
            EXPECT_EQ(after["Credit"], 49);
        }
    }
}

TEST(SavedGame, LeavingAsksInThePacksLanguage) {
    CliMachine machine;
    const CliResult run = machine.Run("close Info\nmenu mnuLanguage(1)\npress ImgButNew\n"
                                      "answer cancel\npress ImgButEnd\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.at(0)["boxes"].size(), 1U);
    EXPECT_EQ(run.dumps[0]["boxes"][0]["text"], "Salvare la partita prima di uscire?");
}

TEST(SavedGame, StartInTheTrayLeavesWithoutAsking) {
    CliMachine machine;
    machine.commandLine = "S";
    const CliResult run = machine.Run("close Main\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_TRUE(run.dumps.empty()) << "nothing to save: the game ended at once";
}

} // namespace
} // namespace quintaro::test
