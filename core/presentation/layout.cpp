/*
 * Places the chip piles and dresses the paytable. CreateChipPiles gives the chips their stacking
 * order and pictures, and LayOutChipPiles computes their positions from the chip widths. For the
 * paytable, colours and values are set by separate functions, which share one numbering: rows 1 to
 * 8 are the labels and 11 to 18 their shadows.
 */
#include "presentation/layout.h"

#include "engine/money.h"
#include "engine/paytable.h"
#include "presentation/messages.h"
#include "presentation/stage.h"

namespace quintaro {
namespace {

constexpr int kPileGap = 80;
constexpr int kPileOriginX = 1850;
constexpr int kPileStep = 35;
constexpr int kCreditPileTop = 6400;
constexpr int kBetPileTop = 2710;
constexpr int kPlaqueDrop = 120;

} // namespace

void CreateChipPiles(Stage &g) {
    MainForm &m = g.main;
    for (int i = 0; i < kChipsPerRow; ++i) {
        for (int j = 0; j < kChipRows; ++j) {
            const auto &row = m.chips[static_cast<std::size_t>(j)];
            // Brought forward in rising order, so each chip lies over the one below it in the
            // pile.
            if (i > 0)
                m.BringToFront(row[static_cast<std::size_t>(i)]);
            // Slot 0 is the pattern of its pile: the other chips, and the flying chip below, copy
            // its picture.
            m[row[static_cast<std::size_t>(i)]].picture = m[row[0]].picture;
        }
    }
    for (int j = 0; j < kChipRows; ++j) {
        Control &flying = m[m.flyingChips[static_cast<std::size_t>(j)]];
        flying.visible = false;
        flying.picture = m[m.chips[static_cast<std::size_t>(j)][0]].picture;
    }
}

void LayOutChipPiles(Stage &g) {
    MainForm &m = g.main;
    for (int i = 0; i < kChipsPerRow; ++i) {
        // The bet pile's lowest chip already stands six steps up and to the left.
        const int baseTop = i < 10 ? kCreditPileTop : kBetPileTop;
        // Credit chip 0 has k = 0 and top 6400. Bet chip 10 has k = 6, so it stands at 2710 - 210
        // = 2500 and 210 to the left of the pile's origin.
        const int k = i < 10 ? i : i - 4;
        int x = 0;
        for (int j = 0; j < kChipRows; ++j) {
            Control &chip = m[m.chips[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]];
            chip.left = kPileOriginX + x - kPileStep * k;
            // Piles from the fourth on stand 120 lower.
            chip.top = baseTop - kPileStep * k + (j >= 3 ? kPlaqueDrop : 0);
            // The next pile starts after this chip's own width and the gap: a width of 600 moves
            // it by 680.
            x += chip.width + kPileGap;
        }
    }
    // Runs after the piles are placed, since it copies their left edge; the top is set when a chip
    // flies.
    for (int j = 0; j < kChipRows; ++j)
        m[m.flyingChips[static_cast<std::size_t>(j)]].left =
            m[m.chips[static_cast<std::size_t>(j)][0]].left;
}

void StylePaytable(Stage &g) {
    // The pass below makes all the rows visible, so it is left out while a message shows.
    if (MessageShown(g))
        return;
    MainForm &m = g.main;
    const TableLook &s = g.look;
    for (int i = 1; i <= 8; ++i) {
        for (auto *set : {&m.paytableNames, &m.paytableWins}) {
            Control &label = m[(*set)[static_cast<std::size_t>(i)]];
            // Row 3 has its shadow in slot 13, set 20 to the right and 20 down, so a moved label
            // needs this pass again.
            Control &shadow = m[(*set)[static_cast<std::size_t>(i + 10)]];
            label.colour = set == &m.paytableNames ? s.PaytableNameColour : s.PaytableValueColour;
            shadow.colour = s.PaytableShadowColour;
            shadow.left = label.left + 20;
            shadow.top = label.top + 20;
            label.visible = shadow.visible = true;
        }
    }
}

void ShowPaytableValues(Stage &g) {
    MainForm &m = g.main;
    for (int i = 1; i <= 8; ++i)
        m[m.paytableWins[static_cast<std::size_t>(i)]].caption =
            std::to_string(PaytableValue(HandBet(g.state), i));
    // The shadows copy the finished captions, so this pass must follow the first.
    for (int i = 1; i <= 8; ++i)
        m[m.paytableWins[static_cast<std::size_t>(i + 10)]].caption =
            m[m.paytableWins[static_cast<std::size_t>(i)]].caption;
}

// Rows outside 1 to 8 are ignored, so a category that pays nothing may be passed.
void PaintRowNormal(Stage &g, int row) {
    if (row < 1 || row > 8)
        return;
    g.main[g.main.paytableNames[static_cast<std::size_t>(row)]].colour = g.look.PaytableNameColour;
    g.main[g.main.paytableWins[static_cast<std::size_t>(row)]].colour = g.look.PaytableValueColour;
}

} // namespace quintaro
