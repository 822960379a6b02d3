// The table of controls against the table window it describes.
#include "presentation/table_controls.h"
#include "table_fixture.h"
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <set>

namespace quintaro {
namespace {

// A row that names the wrong control, or two rows over one control, would send a press, a
// tooltip or a reader's name to the wrong place without any other test noticing at once.
TEST(TableControls, EachRowNamesItsOwnControlsUnderTheirDumpNames) {
    test::Table t;
    t.Start();
    const MainForm &m = t.g().main;
    std::set<ControlId> seen;
    for (const TableControlRow &row : TableControls()) {
        ASSERT_NE(row.cliName, nullptr) << row.name;
        std::vector<ControlId> ids;
        if (row.chipRow >= 0) {
            const auto chips = ChipsOfPile(m, row);
            ids.assign(chips.begin(), chips.end());
        } else {
            ids.push_back(ControlOfRow(m, row));
        }
        for (const ControlId id : ids) {
            EXPECT_EQ(m[id].name, row.cliName) << row.name;
            EXPECT_TRUE(seen.insert(id).second) << m[id].Key() << " lies in two rows";
            EXPECT_EQ(RowOfControl(m, id), &row) << m[id].Key();
        }
        if (row.slotSet) {
            EXPECT_EQ(m[ControlOfRow(m, row)].index, row.slot) << row.name;
        }
    }
    EXPECT_EQ(RowOfControl(m, m.message), nullptr);
}

// Keys reach controls through the rows: the first row that takes a key and its control takes
// the press wins, and the sound's key goes to whichever of its two buttons is shown.
TEST(TableControls, KeysPressTheControlsOfTheirRows) {
    test::Table t;
    t.Start();
    EXPECT_FALSE(IsTableKey("Z"));
    EXPECT_FALSE(PressKey(t.g(), "Z"));
    ASSERT_TRUE(PressKey(t.g(), "Space")) << "the play key starts a game from the attract mode";
    EXPECT_EQ(t.s().Phase, TablePhase::Betting);
    const double credit = t.s().Credit;
    ASSERT_TRUE(PressKey(t.g(), "F3"));
    EXPECT_EQ(t.s().Credit, credit - 10);
    for (const bool on : {false, true}) {
        ASSERT_TRUE(PressKey(t.g(), "M"));
        EXPECT_EQ(t.C("suono_on").visible, on);
    }
}

} // namespace
} // namespace quintaro
