/*
 * Translates amounts, holds and permissions into pictures, visibility and input of the table's
 * controls. Credit and bet each go two ways, as chip counts to the piles and as a number to the
 * digits or meters. Chips that newly appear can be shown one by one with a click and a pause, and
 * the pauses go through WaitMs, which applies the chosen speed. Since those pauses block, a slow
 * update returns after its last chip.
 */
#include "presentation/imagery.h"

#include "engine/money.h"
#include "presentation/meters.h"
#include "presentation/pictures.h"
#include "presentation/sounds.h"
#include "presentation/stage.h"
#include "presentation/table_controls.h"
#include "presentation/table_speed.h"
#include "presentation/table_timing.h"

#include "engine/number_text.h"
#include <cmath>
#include <span>

namespace quintaro {
namespace {

std::span<const ControlId> Cells(const MainForm &m, DigitRow row) {
    switch (row) {
    case DigitRow::Credit:
        return m.creditDigits;
    case DigitRow::Bet:
        return m.betDigits;
    case DigitRow::Win:
        return m.winDigits;
    default:
        return m.raiseDigits;
    }
}

} // namespace

void SetVisible(MainForm &m, std::initializer_list<ControlId> ids, bool visible) {
    for (ControlId id : ids)
        m[id].visible = visible;
}

void ShowNumber(MainForm &m, double value, DigitRow row) {
    const auto cells = Cells(m, row);
    std::string text = NumberText(value);
    // Leading zeros fill the row, so stale digits cannot remain: in five cells 42 becomes 00042.
    // The loop below also ends at the last cell, however long the text is.
    if (text.size() < cells.size())
        text.insert(0, cells.size() - text.size(), '0');
    for (std::size_t p = 0; p < text.size() && p < cells.size(); ++p) {
        const char c = text[p];
        // A character that is no digit, such as a sign or a point, shows as 0.
        const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
        m[cells[p]].picture = picture::kDigitBase + digit;
    }
}

void LightButton(MainForm &m, ControlId button) {
    // A control without a lit picture keeps the one it has, but is enabled all the same.
    if (const TableControlRow *row = RowOfControl(m, button); row && row->lit)
        m[button].picture = row->lit;
    m[button].enabled = true;
}

void DimButton(MainForm &m, ControlId button) {
    if (const TableControlRow *row = RowOfControl(m, button); row && row->unlit)
        m[button].picture = row->unlit;
    m[button].enabled = false;
}

void ShowHoldBars(MainForm &m, const TableState &s) {
    for (std::size_t i = 1; i <= 5; ++i) {
        Control &bar = m[m.holds[i]];
        const bool held = s.Held[i];
        // The tag repeats the hold as text, so picture and tag must change together.
        bar.tag = held ? "H" : "";
        bar.picture = held ? picture::kHoldLit : picture::kHoldDark;
    }
}

void ShowAllowedGames(MainForm &m, const TableState &s) {
    for (const int game : {kHeartbeat, kRedAndBlack, kUpAndDown})
        m[m.DoubleGameItem(game)].checked = s.GamesAllowed[static_cast<std::size_t>(game)];
}

// The reverse of DoubleGameItem, found by trying the three games.
int DoubleGameOfItem(const MainForm &m, ControlId item) {
    for (const int game : {kHeartbeat, kRedAndBlack, kUpAndDown})
        if (m.DoubleGameItem(game) == item)
            return game;
    return kNoDoubleGame;
}

void SetCardsSelectable(MainForm &m, bool selectable) {
    for (std::size_t i = 1; i <= 5; ++i) {
        m[m.cards[i]].enabled = selectable;
        m[m.holds[i]].enabled = selectable;
    }
}

// The chips go first: when they come one by one, the digits change after the last of them.
void UpdateCreditDisplay(Stage &g, CreditChips how) {
    ShowCreditChips(g, CreditChipCounts(g.state.Credit), how);
    ShowNumber(g.main, g.state.Credit, DigitRow::Credit);
}

void UpdateBetDisplay(Stage &g, BetChips how) {
    ShowBetChips(g, BetChipCounts(g.state.Bet), how);
    ShowMeters(g);
}

void ShowCreditChips(Stage &g, const ChipCounts &counts, CreditChips how) {
    for (int row = 0; row < kChipRows; ++row) {
        const int count = CountOfRow(counts, row);
        for (int n = 1; n <= 10; ++n) {
            const ControlId id =
                g.main.chips[static_cast<std::size_t>(row)][static_cast<std::size_t>(n - 1)];
            Control &chip = g.main[id];
            // Just the chips that were hidden before click and wait: a pile going from 3 to 5 does
            // so for chips 4 and 5, a shrinking pile for none.
            const bool was = chip.visible;
            chip.visible = n <= count;
            if (how == CreditChips::OneByOne && chip.visible && !was) {
                PlayClick(g);
                WaitMs(g, timing::kChipStepMs);
            }
        }
    }
}

void ShowBetChips(Stage &g, const ChipCounts &counts, BetChips how) {
    for (int row = 0; row < kChipRows; ++row) {
        // Above 9999999 the bet is no longer counted out: the piles all show their full ten chips.
        const int count = g.state.Bet > 9999999 ? 10 : CountOfRow(counts, row);
        for (int n = 1; n <= 10; ++n) {
            // The pile's array holds the credit chips in slots 0 to 9 and the bet chips in 10 to
            // 19, so n = 1 is slot 10 here.
            const ControlId id =
                g.main.chips[static_cast<std::size_t>(row)][static_cast<std::size_t>(n + 9)];
            Control &chip = g.main[id];
            const bool was = chip.visible;
            chip.visible = n <= count;
            // Set shows the chips at once; the other two ways fly, click and wait for each new
            // one.
            if (how != BetChips::Set && chip.visible && !was) {
                // The computer's chips fly up into the pot, the player's down.
                FlyChip(g, row, chip.top,
                        how == BetChips::ComputerAdds ? ChipFlight::Up : ChipFlight::Down);
                PlayClick(g);
                WaitMs(g, timing::kChipStepMs);
            }
        }
    }
}

// Each pile has one flying chip, used again for each flight, so the call blocks until it is hidden
// again. From a top of 2500 it ends at 6500 going down and at -1500 going up.
void FlyChip(Stage &g, int pile, int startTop, ChipFlight flight) {
    const ControlId id = g.main.flyingChips[static_cast<std::size_t>(pile)];
    Control &chip = g.main[id];
    chip.top = startTop;
    chip.visible = true;
    for (int step = 0; step < 10; ++step) {
        chip.top += flight == ChipFlight::Up ? -400 : 400;
        // Each step stays on the screen for a moment of its own.
        g.ports.screen.Repaint(chip);
    }
    chip.visible = false;
}

// A single length stands for both ends of the pace, so the chosen speed alone decides the pause.
void WaitMs(Stage &g, int64_t ms) {
    WaitMs(g, timing::PaceLength{ms, ms});
}

void WaitMs(Stage &g, timing::PaceLength length) {
    // A pause scaled down to nothing skips the clock altogether.
    if (const int64_t scaled = ScaledPauseMs(g, length); scaled > 0)
        g.ports.clock.Hold(scaled);
}

} // namespace quintaro
