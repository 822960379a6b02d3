// The digit rows and chip piles that show credit, bet and raise.
#include "presentation/imagery.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

// Draws amounts on a started table's main window and reads them back from the controls. Row turns
// the pictures of a digit row into text, and VisibleChips counts the chips showing in ten
// neighbouring controls, so the tests compare what a player would see rather than stored figures.
class Digits : public testing::Test {
  protected:
    void SetUp() override { t.Start(1); }
    // The digits a row shows, read back from the pictures 800 + d.
    std::string Row(const std::string &name, int cells) {
        std::string digits;
        for (int i = 0; i < cells; ++i) {
            const int picture = t.C(name + "(" + std::to_string(i) + ")").picture;
            // A cell without a digit picture becomes '?', so a blank or wrong cell fails the
            // comparison at its own place.
            digits +=
                picture >= 800 && picture <= 809 ? static_cast<char>('0' + picture - 800) : '?';
        }
        return digits;
    }
    int VisibleChips(const std::string &row, int first) {
        int count = 0;
        // One row name covers both piles: credit chips are read from index 0 and bet chips from
        // index 10.
        for (int i = first; i < first + 10; ++i)
            count += t.C(row + "(" + std::to_string(i) + ")").visible ? 1 : 0;
        return count;
    }
    test::Table t;
};

TEST_F(Digits, RightAlignedWithLeadingZeros) {
    ShowNumber(t.g().main, 0, DigitRow::Credit);
    EXPECT_EQ(Row("ImgNumeriCred", 10), "0000000000");
    ShowNumber(t.g().main, 49, DigitRow::Bet);
    EXPECT_EQ(Row("ImgNumeriPunt", 9), "000000049");
    ShowNumber(t.g().main, 9999999, DigitRow::Raise);
    EXPECT_EQ(Row("ImgNumeriRil", 9), "009999999");
}

TEST_F(Digits, RoundAmountsShowAllTheirDigits) {
    for (const double value : {1000000.0, 2000000.0, 100000.0, 1000.0}) {
        ShowNumber(t.g().main, value, DigitRow::Credit);
        // The cast drops the decimals that to_string would add to a double; 1000000 then has seven
        // digits and gets three zeros in front.
        std::string expected = std::to_string(static_cast<long>(value));
        expected.insert(0, 10 - expected.size(), '0');
        EXPECT_EQ(Row("ImgNumeriCred", 10), expected);
    }
}

TEST_F(Digits, TooManyDigitsShowTheLeadingOnes) {
    // Ten digits meet nine cells, so the final 1 is lost.
    ShowNumber(t.g().main, 1234567891, DigitRow::Bet);
    EXPECT_EQ(Row("ImgNumeriPunt", 9), "123456789");
}

TEST_F(Digits, BetAboveTheCeilingShowsEveryBetChip) {
    t.s().Bet = 10000000;
    UpdateBetDisplay(t.g(), BetChips::Set);
    for (const char *row : {"ImgButfiche1", "ImgButfiche10", "ImgButfichemm"})
        EXPECT_EQ(VisibleChips(row, 10), 10) << row;
}

TEST_F(Digits, CreditPilesGrowWithAClickPerNewChip) {
    ShowCreditChips(t.g(), ChipCounts{0, 0, 0, 0, 0, 0, 2}, CreditChips::Set);
    // Empties the sound list, so that only the clicks of the next call are counted.
    t.TakeSounds();
    const int64_t before = t.clock.NowMs();
    // Going from two chips to five adds three, each with one click and 100 ms on the test clock.
    ShowCreditChips(t.g(), ChipCounts{0, 0, 0, 0, 0, 0, 5}, CreditChips::OneByOne);
    EXPECT_EQ(t.TakeSounds(), (std::vector<std::string>{"Sclick.wav", "Sclick.wav", "Sclick.wav"}));
    EXPECT_EQ(t.clock.NowMs() - before, 300);
    EXPECT_EQ(VisibleChips("ImgButfiche1", 0), 5);
    // The pile has ten controls, so a count of twelve shows ten chips.
    ShowCreditChips(t.g(), ChipCounts{0, 0, 0, 0, 0, 0, 12}, CreditChips::Set);
    EXPECT_EQ(VisibleChips("ImgButfiche1", 0), 10);
}

} // namespace
} // namespace quintaro
