// The meters and marks of a hand that pays: the bet meter keeps the bet, the win meter shows the
// win and, in a double-up game, what is at stake; the paytable keeps the hand's values with the
// paid row marked; the HOLD bars show the player's own holds, the combination has a mark of its
// own, and both go with the hand's cards.
#include "cli_run.h"

#include <gtest/gtest.h>

namespace quintaro::test {
namespace {

using nlohmann::json;

const json &Control(const json &dump, const std::string &name) {
    return dump["controls"][name];
}

// "3 5": the places whose control of the set is visible (or, for HOLD bars, tagged held).
std::string Places(const json &dump, const std::string &set) {
    std::string places;
    for (int i = 1; i <= 5; ++i) {
        const json &c = Control(dump, set + "(" + std::to_string(i) + ")");
        const bool on = set == "ImgButHold" ? c["tag"] == "H" : c["visible"].get<bool>();
        if (on)
            places += (places.empty() ? "" : " ") + std::to_string(i);
    }
    return places;
}

// Four tens on a bet of 1 pay 12, doubled once at Red and Black, then collected.
TEST(Meters, TheWinAndTheStakeHaveTheirMeterAndThePaytableKeepsTheHandsValues) {
    CliMachine machine;
    const CliResult run = machine.Run(
        "close Info\nmenu mnuHeartbeat\nmenu mnuUD\nmenu mnuTrainer\npress ImgButNew\n" +
        UniformsLine({110, 210, 310, 410, 213}, 10) + "press ImgButGioca\n" +
        UniformsLine({302}, 1) + "press ImgButGioca\ndump\n" + UniformsLine({107}, 1) +
        "press ImgButRaddSi\ndump\n" + UniformsLine({105}, 1) + // a heart: red is right
        "press ImgButRaise1\ndump\npress ImgButRaddNo\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 4U);

    const json &paid = run.dumps[0];
    ASSERT_EQ(paid["Phase"], "FineMano");
    EXPECT_EQ(paid["digits"]["ImgNumeriPunt"], "000000001") << "the bet meter shows the bet";
    EXPECT_EQ(paid["digits"]["ImgNumeriVinc"], "000000012");
    EXPECT_EQ(Control(paid, "LblFeltWin")["caption"], "WIN");
    EXPECT_TRUE(Control(paid, "PicNumeriVinc")["visible"]);
    EXPECT_EQ(paid["message"]["text"], "Four of a Kind pays 12");
    EXPECT_TRUE(Control(paid, "ImgPaidRow")["visible"]);
    EXPECT_EQ(Places(paid, "ImgCombination"), "1 2 3 4");
    EXPECT_TRUE(Control(paid, "LblTrainer")["visible"]);

    // A double-up game: the poker hand's holds, marks and verdict are gone; the paytable keeps
    // the values of the bet of 1 and its paid row.
    for (const json &doubling : {run.dumps[1], run.dumps[2]}) {
        ASSERT_EQ(doubling["Phase"], "Raddoppio");
        EXPECT_EQ(Control(doubling, "LblFeltWin")["caption"], "AT STAKE");
        EXPECT_EQ(doubling["digits"]["ImgNumeriPunt"], "000000001");
        EXPECT_EQ(Control(doubling, "LblPunt(7)")["caption"], "12");
        EXPECT_EQ(Control(doubling, "LblPunt(8)")["caption"], "20");
        EXPECT_TRUE(Control(doubling, "ImgPaidRow")["visible"]);
        EXPECT_EQ(Places(doubling, "ImgButHold"), "");
        EXPECT_EQ(Places(doubling, "ImgCombination"), "");
        EXPECT_FALSE(Control(doubling, "LblTrainer")["visible"]);
    }
    EXPECT_EQ(run.dumps[1]["digits"]["ImgNumeriVinc"], "000000012");
    EXPECT_EQ(run.dumps[2]["digits"]["ImgNumeriVinc"], "000000024");

    const json &collected = run.dumps[3];
    ASSERT_EQ(collected["Phase"], "Puntata");
    EXPECT_EQ(collected["digits"]["ImgNumeriVinc"], "000000000");
    EXPECT_EQ(Control(collected, "LblFeltWin")["caption"], "WIN");
    EXPECT_FALSE(Control(collected, "ImgPaidRow")["visible"]);
    EXPECT_EQ(Control(collected, "LblPunt(7)")["caption"], "12");
}

// During a Heartbeat the win meter shows the pot, raises and all, while the bet meter and the
// paytable keep the bet of the hand.
TEST(Meters, AHeartbeatsPotIsAtStake) {
    CliMachine machine;
    const CliResult run =
        machine.Run("close Info\nmenu mnuRB\nmenu mnuUD\npress ImgButNew\n" +
                    UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\n" +
                    UniformsLine({102, 305}, 1) + "press ImgButGioca\n" +
                    UniformsLine({111, 211, 311, 412, 413, 112, 212, 312, 110, 210}, 10) +
                    "uniforms 0\npress ImgButRaddSi\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1U);
    const json &raised = run.dumps[0];
    ASSERT_TRUE(raised["ComputerAhead"]);
    ASSERT_EQ(raised["Bet"], 4); // the win of 3 and the computer's raise of 1
    EXPECT_EQ(raised["digits"]["ImgNumeriVinc"], "000000004");
    EXPECT_EQ(Control(raised, "LblFeltWin")["caption"], "AT STAKE");
    EXPECT_EQ(raised["digits"]["ImgNumeriPunt"], "000000001");
    EXPECT_EQ(Control(raised, "LblPunt(3)")["caption"], "3");
}

// Kings dealt at 1 and 5: the player lets the first go and holds the jack at 3. After the
// draw the bars show 3 and 5, what the player held, and the pair of kings drawn at 1 and 5 is
// marked on its cards. The collect takes it all away; a hand that lost keeps its bars and the
// trainer's verdict until the next deal.
TEST(Meters, TheHoldBarsShowThePlayersHoldsAfterTheDraw) {
    CliMachine machine;
    const CliResult run = machine.Run(
        "close Info\nmenu mnuTrainer\npress ImgButNew\n" +
        UniformsLine({113, 312, 211, 410, 413}, 10) + "press ImgButGioca\ndump\n" +
        "press ImgButHold(1)\npress ImgButCarta(3)\n" + UniformsLine({213, 302, 409}, 1) +
        "press ImgButGioca\ndump\npress ImgButRaddNo\ndump\n" +
        // A losing hand: the pair of nines held for the player, the jack and queen held too.
        UniformsLine({109, 209, 211, 312, 413}, 9) + "press ImgButGioca\n" +
        "press ImgButHold(3)\npress ImgButHold(4)\n" + UniformsLine({303}, 1) +
        "press ImgButGioca\ndump\n" + UniformsLine({108, 210, 312, 113, 211}, 8) +
        "press ImgButGioca\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 5U);

    const json &dealt = run.dumps[0];
    EXPECT_EQ(Places(dealt, "ImgButHold"), "1 5") << "the pair found starts out held";
    EXPECT_EQ(Places(dealt, "ImgCombination"), "1 5");

    const json &drawn = run.dumps[1];
    ASSERT_EQ(drawn["Phase"], "FineMano");
    ASSERT_EQ(drawn["Win"], 1);
    EXPECT_EQ(Places(drawn, "ImgButHold"), "3 5");
    EXPECT_EQ(Control(drawn, "ImgButHold(1)")["picture"], 602);
    EXPECT_EQ(Control(drawn, "ImgButHold(3)")["picture"], 601);
    EXPECT_EQ(Places(drawn, "ImgCombination"), "1 5");
    EXPECT_TRUE(Control(drawn, "LblTrainer")["visible"]);

    const json &collected = run.dumps[2];
    ASSERT_EQ(collected["Phase"], "Puntata");
    EXPECT_EQ(Places(collected, "ImgButHold"), "");
    EXPECT_EQ(Places(collected, "ImgCombination"), "");
    EXPECT_FALSE(Control(collected, "LblTrainer")["visible"]);

    const json &lost = run.dumps[3];
    ASSERT_EQ(lost["Phase"], "Puntata");
    ASSERT_EQ(lost["PlayerResult"]["Category"], 1); // nines do not pay
    EXPECT_EQ(lost["digits"]["ImgNumeriVinc"], "000000000");
    EXPECT_EQ(Places(lost, "ImgButHold"), "1 2 3 4");
    EXPECT_EQ(Places(lost, "ImgCombination"), "");
    EXPECT_TRUE(Control(lost, "LblTrainer")["visible"]);
    EXPECT_FALSE(Control(lost, "ImgPaidRow")["visible"]);

    const json &next = run.dumps[4];
    ASSERT_EQ(next["Phase"], "Giocata");
    EXPECT_EQ(Places(next, "ImgButHold"), "") << "no combination in the new hand";
    EXPECT_FALSE(Control(next, "LblTrainer")["visible"]);
}

} // namespace
} // namespace quintaro::test
