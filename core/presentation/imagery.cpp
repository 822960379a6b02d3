#include "presentation/imagery.h"

#include "engine/money.h"
#include "presentation/pictures.h"
#include "presentation/sounds.h"
#include "ui/game.h"

#include "engine/number_text.h"
#include <cmath>
#include <span>

namespace quintaro {
namespace {

std::span<const ControlId> Cells(const MainForm &m, DigitRow row) {
    switch (row) {
    case DigitRow::Credit:
        return m.ImgNumeriCred;
    case DigitRow::Bet:
        return m.ImgNumeriPunt;
    default:
        return m.ImgNumeriRil;
    }
}

struct ButtonPictures {
    int lit;
    int unlit;
};

// Lit and unlit pictures of the buttons that have them; 0 leaves the picture unchanged.
ButtonPictures PicturesOf(const MainForm &m, ControlId button) {
    if (button == m.ImgButGioca)
        return {picture::kPlayLit, picture::kPlayUnlit};
    if (button == m.ImgButRaddSi)
        return {picture::kDoubleLit, picture::kGreyDisc};
    if (button == m.ImgButRaddNo)
        return {picture::kCollectLit, picture::kGreyDisc};
    if (button == m.ImgButNew)
        return {picture::kNew, 0};
    if (button == m.ImgButLoad)
        return {picture::kLoad, picture::kLoad};
    if (button == m.ImgButSave)
        return {picture::kSave, picture::kSave};
    return {0, 0};
}

} // namespace

void Repaint(Game &g, ControlId id) {
    g.ports.screen.Repaint(g.main[id]);
}

void SetVisible(Game &g, std::initializer_list<ControlId> ids, bool visible) {
    for (ControlId id : ids)
        g.main[id].visible = visible;
}

void ShowNumber(Game &g, double value, DigitRow row) {
    const auto cells = Cells(g.main, row);
    std::string text = NumberText(value);
    if (text.size() < cells.size())
        text.insert(0, cells.size() - text.size(), '0');
    for (std::size_t p = 0; p < text.size() && p < cells.size(); ++p) {
        const char c = text[p];
        const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
        g.main[cells[p]].picture = picture::kDigitBase + digit;
    }
    for (ControlId cell : cells)
        Repaint(g, cell);
}

void LightButton(Game &g, ControlId button) {
    if (const int lit = PicturesOf(g.main, button).lit)
        g.main[button].picture = lit;
    g.main[button].enabled = true;
}

void DimButton(Game &g, ControlId button) {
    if (const int unlit = PicturesOf(g.main, button).unlit)
        g.main[button].picture = unlit;
    g.main[button].enabled = false;
}

void ShowHoldBar(Game &g, int index) {
    Control &bar = g.main[g.main.ImgButHold[static_cast<std::size_t>(index)]];
    bar.picture = bar.tag == "H" ? picture::kHoldLit : picture::kHoldDark;
}

void ResetHoldBars(Game &g) {
    for (int i = 1; i <= 5; ++i) {
        Control &bar = g.main[g.main.ImgButHold[static_cast<std::size_t>(i)]];
        bar.picture = picture::kHoldDark;
        bar.tag.clear();
    }
}

void ClearHolds(Game &g) {
    for (int i = 1; i <= 5; ++i) {
        g.main[g.main.ImgButHold[static_cast<std::size_t>(i)]].tag.clear();
        ShowHoldBar(g, i);
    }
}

void ShowHoldsFromHand(Game &g) {
    for (int i = 1; i <= 5; ++i) {
        g.main[g.main.ImgButHold[static_cast<std::size_t>(i)]].tag =
            g.state.PlayerHand[static_cast<std::size_t>(i)].Marked ? "H" : "";
        ShowHoldBar(g, i);
    }
}

namespace {
void SetCardsEnabled(Game &g, bool enabled) {
    for (int i = 1; i <= 5; ++i) {
        g.main[g.main.ImgButCarta[static_cast<std::size_t>(i)]].enabled = enabled;
        g.main[g.main.ImgButHold[static_cast<std::size_t>(i)]].enabled = enabled;
    }
}
} // namespace

void EnableCards(Game &g) {
    SetCardsEnabled(g, true);
}
void DisableCards(Game &g) {
    SetCardsEnabled(g, false);
}

void UpdateCreditDisplay(Game &g, float animate) {
    ShowCreditChips(g, CreditChipCounts(g.state.Credit), animate);
    ShowNumber(g, g.state.Credit, DigitRow::Credit);
}

void UpdateBetDisplay(Game &g, float pause, float direction) {
    ShowBetChips(g, BetChipCounts(g.state.Bet), pause, direction);
    ShowNumber(g, g.state.Bet, DigitRow::Bet);
}

void ShowCreditChips(Game &g, const ChipCounts &counts, float animate) {
    for (int row = 0; row < kChipRows; ++row) {
        const int count = CountOfRow(counts, row);
        for (int n = 1; n <= 10; ++n) {
            const ControlId id =
                g.main.chips[static_cast<std::size_t>(row)][static_cast<std::size_t>(n - 1)];
            Control &chip = g.main[id];
            const bool was = chip.visible;
            chip.visible = n <= count;
            if (animate > 0 && chip.visible && !was) {
                Repaint(g, id);
                PlayClick(g);
                WaitSeconds(g, 0.1);
            }
        }
    }
}

void ShowBetChips(Game &g, const ChipCounts &counts, float pause, float direction) {
    for (int row = 0; row < kChipRows; ++row) {
        const int count = g.state.Bet > 9999999 ? 10 : CountOfRow(counts, row);
        for (int n = 1; n <= 10; ++n) {
            const ControlId id =
                g.main.chips[static_cast<std::size_t>(row)][static_cast<std::size_t>(n + 9)];
            Control &chip = g.main[id];
            const bool was = chip.visible;
            chip.visible = n <= count;
            if (pause > 0 && chip.visible && !was) {
                FlyChip(g, row, chip.top, direction);
                Repaint(g, id);
                PlayClick(g);
                WaitSeconds(g, pause);
            }
        }
    }
}

void FlyChip(Game &g, int pile, int startTop, float direction) {
    const ControlId id = g.main.Picfiche[static_cast<std::size_t>(pile)];
    Control &chip = g.main[id];
    chip.top = startTop;
    chip.visible = true;
    for (int step = 0; step < 10; ++step) {
        chip.top += direction > 0 ? -400 : 400;
        Repaint(g, id);
    }
    chip.visible = false;
}

void WaitSeconds(Game &g, double seconds) {
    if (!(seconds > 0))
        return;
    g.ports.clock.WaitBlocking(static_cast<int64_t>(std::llround(seconds * 1000)));
}

} // namespace quintaro
