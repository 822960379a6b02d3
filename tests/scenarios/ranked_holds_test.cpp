// The ranked holds of the dealt hand: the best five with their exact values for the bet, the
// player's own hold marked wherever it ranks, all 32 on request, following the holds.
#include "cli_run.h"

#include <gtest/gtest.h>

namespace quintaro::test {
namespace {

using nlohmann::json;

const json &Row(const json &dump, const std::string &label, int i) {
    return dump["windows"]["FrmHolds"]["controls"][label + "(" + std::to_string(i) + ")"];
}

int ShownRows(const json &dump) {
    int shown = 0;
    for (int i = 0; i < 32; ++i)
        shown += Row(dump, "LblHold", i)["visible"].get<bool>() ? 1 : 0;
    return shown;
}

TEST(RankedHolds, BestFiveThenAllFollowingTheHolds) {
    CliMachine machine;
    // Three kings with a ten and a queen on a bet of 1: the deal holds the kings, which is
    // the best hold; releasing the second king makes the player's hold rank far down.
    const CliResult run =
        machine.Run("close Info\npress ImgButNew\n" + UniformsLine({113, 213, 313, 410, 412}, 10) +
                    "press ImgButGioca\n"
                    "menu mnuRanking\n"
                    "dump\n"
                    "press ImgButHold(2)\n"
                    "dump\n"
                    "press FrmHolds.CmdMore\n"
                    "dump\n"
                    "close FrmHolds\n"
                    "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 4U);

    const json &best = run.dumps[0];
    ASSERT_TRUE(best["windows"].contains("FrmHolds"));
    EXPECT_EQ(best["windows"]["FrmHolds"]["caption"], "Ranked holds");
    EXPECT_EQ(ShownRows(best), 5) << "the player's hold is the best one";
    EXPECT_EQ(Row(best, "LblHold", 0)["caption"], "1.  K\u2665 K\u2666 K\u2663  \u25C0 yours");
    // Three kings drawing two from 47 cards (1081 draws): 46 make four of a kind (12), 66 a
    // full house (7), the other 969 stay three of a kind (3): 3921 / 1081 = 3.6272.
    EXPECT_EQ(Row(best, "LblValue", 0)["caption"], "3.6272");

    const json &released = run.dumps[1];
    EXPECT_EQ(ShownRows(released), 6) << "the best five and the player's own below them";
    bool marked = false;
    for (int i = 5; i < 32; ++i)
        if (Row(released, "LblHold", i)["visible"].get<bool>()) {
            const std::string caption = Row(released, "LblHold", i)["caption"];
            EXPECT_NE(caption.find("\u25C0 yours"), std::string::npos) << caption;
            marked = true;
        }
    EXPECT_TRUE(marked);

    const json &all = run.dumps[2];
    EXPECT_EQ(ShownRows(all), 32);
    EXPECT_EQ(all["windows"]["FrmHolds"]["controls"]["CmdMore"]["caption"], "The best five");
    EXPECT_EQ(Row(all, "LblHold", 31)["caption"].get<std::string>().find("32."), std::string::npos)
        << "equal values share a place";
    EXPECT_FALSE(run.dumps[3]["windows"].contains("FrmHolds"));
}

} // namespace
} // namespace quintaro::test
