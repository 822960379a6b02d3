/*
 * Shows the values of all 32 holds in a panel whose controls are made once and then reused.
 * ShowRankedHolds builds the form with a pair of labels for each hold, opens it and calls
 * RefreshRankedHolds, which judges the hand on the table anew and fills, places or hides each
 * pair. The button only flips a flag in the coach state and refreshes, so the short and the full
 * list take the same path. Controls are found again by name, such as "LblHold(3)", so the names
 * used in building and refreshing must agree.
 */
#include "coach/ranked_holds_window.h"

#include "coach/hand_record.h"
#include "coach/hold_verdict.h"
#include "engine/analysis/paytable_return.h"
#include "language/decimal_text.h"
#include "language/language.h"
#include "presentation/stage.h"

#include <memory>

namespace quintaro::coach {
namespace {

constexpr const char *kWindow = "FrmHolds";
constexpr int kHolds = 32;
constexpr int kBest = 5;
// Two columns of 16 hold the full list; the short one has at most six rows and so stays in the
// first column.
constexpr int kRowsPerColumn = kHolds / 2;
// Twips: a row, a column (the cards and the value), the top and bottom strips.
constexpr int kRowHeight = 225, kColumnWidth = 4500, kValueWidth = 1200, kMargin = 120;
constexpr int kHeaderHeight = 330, kFooterHeight = 420;
constexpr int64_t kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGreen = 0x7CE89A, kPanel = 0x1F2A1A;
const Font kRowFont{"Arial", 8.25};
const Font kYoursFont{"Arial", 8.25, true};

// The table's hand counts its cards from 1, while hold masks count from bit 0: card i + 1 belongs
// to bit i throughout this code.
bool HandDealt(const Stage &g) {
    if (g.state.Phase != TablePhase::Holding)
        return false;
    for (std::size_t i = 1; i <= 5; ++i)
        if (!IsValidCard(g.state.PlayerHand[i].Card))
            return false;
    return true;
}

std::string HeldCards(const Stage &g, unsigned mask) {
    std::string text;
    for (std::size_t i = 0; i < 5; ++i)
        if (mask & (1U << i))
            text += (text.empty() ? "" : " ") + CardName(g.state.PlayerHand[i + 1].Card);
    return text.empty() ? GetText(g, "RkNone") : text;
}

// Rows start hidden and without a position; a refresh shows and places those it needs.
Control RowLabel(const char *name, int index, int width, Align align) {
    Control c = MakeControl(ControlKind::Label, name, index, 0, 0, width, kRowHeight);
    c.colour = kWhite;
    c.font = kRowFont;
    c.align = align;
    c.visible = false;
    return c;
}

// Where row `place` (0 first) lies: one column for the best five, two for all 32.
void PlaceRow(Form &form, int index, int place) {
    // Place 17 falls in column 1, second row: left is 120 + 4620 = 4740 and top is 330 + 225 =
    // 555.
    const int column = place / kRowsPerColumn;
    const int top = kHeaderHeight + (place % kRowsPerColumn) * kRowHeight;
    Control &cards = form[*form.Find("LblHold(" + std::to_string(index) + ")")];
    Control &value = form[*form.Find("LblValue(" + std::to_string(index) + ")")];
    cards.left = kMargin + column * (kColumnWidth + kMargin);
    value.left = cards.left + kColumnWidth - kValueWidth;
    cards.top = value.top = top;
}

} // namespace

void ShowRankedHolds(Stage &g) {
    // An open window is raised and refreshed, not built a second time.
    if (Form *open = g.windows.Find(kWindow)) {
        open->visible = true;
        ++open->raiseRequests;
        RefreshRankedHolds(g);
        return;
    }
    auto form = std::make_unique<Form>(kWindow);
    // Read beside the table while the player holds: a plain dark panel, not a piece of the
    // felt, and no higher than the table's other windows.
    form->docked = true;
    form->backColour = kPanel;
    form->visible = true;
    Control hand = MakeControl(ControlKind::Label, "LblHand", -1, kMargin, 60, 2 * kColumnWidth,
                               kHeaderHeight - 60);
    hand.colour = kGreen;
    hand.font = {"Arial", 8.25, true};
    form->Add(hand);
    for (int i = 0; i < kHolds; ++i) {
        form->Add(RowLabel("LblHold", i, kColumnWidth - kValueWidth, Align::Left));
        form->Add(RowLabel("LblValue", i, kValueWidth, Align::Right));
    }
    Control more = MakeControl(ControlKind::Button, "CmdMore", -1, kMargin, 0, 1800, 300);
    more.font = {"Arial", 8.25};
    const ControlId button = form->Add(more);
    form->keyButton = button;
    form->onClose = [&g] { g.windows.Close(kWindow); };
    // The button's id is captured by value because this runs long after the function has returned.
    form->onMouse = [&g, button](ControlId id, MouseEvent event) {
        if (event != MouseEvent::Click || id != button)
            return;
        g.coach.rankingShowsAll = !g.coach.rankingShowsAll;
        RefreshRankedHolds(g);
    };
    // The form has to be open before the refresh, which looks it up among the windows by name.
    g.windows.Open(std::move(form));
    RefreshRankedHolds(g);
}

void RefreshRankedHolds(Stage &g) {
    Form *form = g.windows.Find(kWindow);
    // Without a complete hand in the holding phase the window keeps what it last showed.
    if (!form || !HandDealt(g))
        return;
    std::array<int16_t, 5> hand{};
    unsigned held = 0;
    // With the first and third cards marked, held becomes 1 + 4 = 5.
    for (std::size_t i = 0; i < hand.size(); ++i) {
        hand[i] = g.state.PlayerHand[i + 1].Card;
        if (g.state.PlayerHand[i + 1].Marked)
            held |= 1U << i;
    }
    const HoldVerdict verdict = JudgeHold(analysis::GamePaytable(), hand, held);
    const bool all = g.coach.rankingShowsAll;
    form->caption = GetText(g, "RkTtl");
    (*form)[*form->Find("LblHand")].caption =
        CardNamesText(hand) + "   " + GetText(g, "RkBet") + " " + std::to_string(g.state.Bet);
    // Counts the visible rows only, while i is the position in the ranking. If the player's hold
    // is twelfth, it is drawn directly under the best five, at place 5, with no gap.
    int place = 0;
    for (int i = 0; i < kHolds; ++i) {
        const HoldChoice &choice = verdict.Ranking[static_cast<std::size_t>(i)];
        const bool yours = choice.Mask == held;
        Control &cards = (*form)[*form->Find("LblHold(" + std::to_string(i) + ")")];
        Control &value = (*form)[*form->Find("LblValue(" + std::to_string(i) + ")")];
        // The best five, and the player's own hold wherever it ranks.
        cards.visible = value.visible = all || i < kBest || yours;
        if (!cards.visible)
            continue;
        PlaceRow(*form, i, place++);
        // The number comes from the value, not from the row, so holds of equal value show the same
        // one.
        cards.caption = std::to_string(verdict.PlaceOf(choice.Value)) + ".  " +
                        HeldCards(g, choice.Mask) +
                        (yours ? "  \u25C0 " + GetText(g, "RkYou") : "");
        // Values are multiples of the bet: 0.8 at a bet of 5 is shown as 4 chips.
        value.caption = DecimalText(g, choice.Value * g.state.Bet, 4);
        cards.colour = value.colour = yours ? kYellow : kWhite;
        cards.font = value.font = yours ? kYoursFont : kRowFont;
    }
    // The form shrinks to the rows in use: five rows in one column make it 4740 wide and 330 +
    // 1125 + 420 = 1875 high, a sixth adds 225, and the full list takes 9360 by 4350.
    const int rows = all ? kRowsPerColumn : place;
    const int columns = all ? 2 : 1;
    Control &more = (*form)[*form->Find("CmdMore")];
    more.caption = GetText(g, all ? "RkBest" : "RkAll");
    more.top = kHeaderHeight + rows * kRowHeight + (kFooterHeight - more.height) / 2;
    form->width = columns * kColumnWidth + (columns + 1) * kMargin;
    form->height = kHeaderHeight + rows * kRowHeight + kFooterHeight;
}

} // namespace quintaro::coach
