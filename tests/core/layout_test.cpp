// Where start-up puts the chip piles and the paytable's shadows.
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

class Layout : public testing::Test {
  protected:
    // Start runs before each test body, so the positions checked are those the table has right
    // after start-up, with no button pressed.
    void SetUp() override { t.Start(); }
    test::Table t;
};

TEST_F(Layout, ChipPilesClimbUpAndLeft) {
    // Distance from one row to the next: 605 after a round chip, 1055 after a plaque. The fourth
    // row thus starts at 1850 + 3 * 605 = 3665 and the fifth at 3665 + 1055 = 4720.
    const int circle = 525 + 80, plaque = 975 + 80;
    const std::vector<std::pair<const char *, int>> rows = {
        {"ImgButfiche1", 1850},
        {"ImgButfiche10", 1850 + circle},
        {"ImgButfiche100", 1850 + 2 * circle},
        {"ImgButfiche1000", 1850 + 3 * circle},
        {"ImgButfiche10m", 1850 + 3 * circle + plaque},
        {"ImgButfiche100m", 1850 + 3 * circle + 2 * plaque},
        {"ImgButfichemm", 1850 + 3 * circle + 3 * plaque}};
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const std::string row = rows[j].first;
        // The rows from ImgButfiche1000 on stand 120 lower than the three before them, in both
        // piles.
        const int plaqueDrop = j >= 3 ? 120 : 0;
        for (int i : {0, 9, 10, 19}) {
            // Chips 0 to 9 are the lower pile and 10 to 19 the upper one. The upper pile starts
            // six steps in: chip 10 has k = 6, so its left is 1850 - 35 * 6 = 1640 and its top
            // 2710 - 210 = 2500, the two numbers checked again after the loop.
            const int k = i < 10 ? i : i - 4;
            const Control &chip = t.C(row + "(" + std::to_string(i) + ")");
            EXPECT_EQ(chip.left, rows[j].second - 35 * k) << chip.Key();
            EXPECT_EQ(chip.top, (i < 10 ? 6400 : 2710) - 35 * k + plaqueDrop) << chip.Key();
        }
        EXPECT_EQ(t.C("Picfiche(" + std::to_string(j) + ")").left, rows[j].second);
    }
    EXPECT_EQ(t.C("ImgButfiche1(10)").left, 1640);
    EXPECT_EQ(t.C("ImgButfiche1(10)").top, 2500);
    // Higher chips lie over lower ones.
    EXPECT_GT(t.C("ImgButfiche1(5)").z, t.C("ImgButfiche1(4)").z);
}

TEST_F(Layout, PaytableShadowsLieTwentyTwipsRightAndDown) {
    for (int i = 1; i <= 8; ++i) {
        for (const char *set : {"LblPunteggio", "LblPunt"}) {
            const Control &label = t.C(std::string(set) + "(" + std::to_string(i) + ")");
            // A shadow has the index of its label plus 10, so label 3 goes with shadow 13.
            const Control &shadow = t.C(std::string(set) + "(" + std::to_string(i + 10) + ")");
            EXPECT_TRUE(label.visible && shadow.visible) << label.Key();
            EXPECT_EQ(shadow.left, label.left + 20) << shadow.Key();
            EXPECT_EQ(shadow.top, label.top + 20) << shadow.Key();
            EXPECT_EQ(shadow.colour, 0x3F5849) << shadow.Key();
            EXPECT_EQ(shadow.caption, label.caption) << shadow.Key();
        }
    }
    EXPECT_EQ(t.C("LblPunt(1)").caption, "1");
    EXPECT_EQ(t.C("LblPunt(8)").caption, "20");
}

} // namespace
} // namespace quintaro
