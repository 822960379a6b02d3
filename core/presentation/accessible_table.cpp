/*
 * Turns a window's controls, as currently drawn, into a flat list of items for a screen reader.
 * AccessibleTable builds the table's list in four passes over one ShownWindow, and the order of
 * the passes is the reading order. Visibility, pictures and captions come from the controls passed
 * in, while the stage supplies control ids, language texts and the phase. Hidden controls get
 * items too, flagged as not shown, so hiding one does not shift the others. AccessibleWindow uses
 * no table layout and chooses items by each control's kind, cursor and caption.
 */
#include "presentation/accessible_table.h"

#include "engine/cards.h"
#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/pictures.h"
#include "presentation/stage.h"
#include "presentation/table_controls.h"

#include <span>

namespace quintaro {
namespace {

// The pack's text for key with %1 and %2 replaced.
std::string Filled(const Stage &g, const char *key, const std::string &first,
                   const std::string &second = {}) {
    return FilledText(g, key, first, second);
}

// A caption as one text for a reader: its lines end in "\n" alone, as the window draws them.
std::string Spoken(const std::string &caption) {
    std::string text;
    // A "\r\n" pair counts as one line end and a lone "\r" as another, so "a\r\nb\rc" becomes
    // "a\nb\nc".
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '\r') {
            text += '\n';
            if (i + 1 < caption.size() && caption[i + 1] == '\n')
                ++i;
        } else {
            text += caption[i];
        }
    }
    return text;
}

// Reads the shown controls of one window.
class ShownWindow {
  public:
    // Only a reference is kept, so the vector must outlive this object. Ids index it without a
    // bounds check.
    explicit ShownWindow(const std::vector<Control> &shown) : controls_(shown) {}

    const Control &operator[](ControlId id) const {
        return controls_[static_cast<std::size_t>(id)];
    }
    // Visible, and so is the box holding it.
    bool IsShown(ControlId id) const {
        const Control &c = (*this)[id];
        if (!c.visible)
            return false;
        // A menu item counts by its own flag alone, whatever its parent's state.
        if (c.parent.empty() || c.kind == ControlKind::MenuItem)
            return true;
        // Only the direct parent is looked up, by key; boxes further out are not checked. A parent
        // that is not in the list does not hide the control.
        for (const Control &box : controls_)
            if (box.Key() == c.parent)
                return box.visible;
        return true;
    }
    AccessibleItem Item(ControlId id, AccessibleRole role, std::string name,
                        std::string description = {}) const {
        const Control &c = (*this)[id];
        const bool pressable = role == AccessibleRole::Button || role == AccessibleRole::CheckBox ||
                               role == AccessibleRole::Link;
        // The values follow the field order of AccessibleItem. The false is checked: callers with
        // a tick set it afterwards on the returned item.
        return {id,          role,      std::move(name), std::move(description),
                IsShown(id), c.enabled, false,           pressable};
    }
    // The number a row of digit pictures shows, without its leading zeros.
    std::string Digits(std::span<const ControlId> cells) const {
        std::string digits;
        for (ControlId cell : cells) {
            // A picture outside the ten digit pictures gives a value outside 0..9 and is skipped,
            // as are zeros before the first other digit. Cells showing 0, 0, 5, 0 read "50"; cells
            // with nothing but zeros read "0".
            const int digit = (*this)[cell].picture - picture::kDigitBase;
            if (digit >= 0 && digit <= 9 && (!digits.empty() || digit != 0))
                digits += static_cast<char>('0' + digit);
        }
        return digits.empty() ? "0" : digits;
    }

  private:
    const std::vector<Control> &controls_;
};

} // namespace

std::string CardName(const Stage &g, int picture) {
    if (!IsValidCard(picture))
        return GetText(g, "AcDown");
    const int rank = CardRank(picture);
    // Ranks 1 and above 10 have names in the language pack; 2 to 10 are read as numerals. The
    // suit's key comes from the hundreds of the picture number, so one in the 300s looks up
    // "AcS3".
    const std::string rankName =
        rank == 1 || rank > 10 ? GetText(g, "AcR" + std::to_string(rank)) : std::to_string(rank);
    return Filled(g, "AcOf", rankName, GetText(g, "AcS" + std::to_string(picture / 100)));
}

namespace {

void AddCards(const Stage &g, const ShownWindow &w, std::vector<AccessibleItem> &items) {
    const MainForm &m = g.main;
    for (const TableControlRow &row : TableControls()) {
        if (!row.slotSet)
            continue;
        const ControlId id = ControlOfRow(m, row);
        const std::string number = std::to_string(row.slot);
        // Slot controls that are not check boxes are named by their slot number alone and carry no
        // tick.
        if (row.role != AccessibleRole::CheckBox) {
            items.push_back(
                w.Item(id, row.role, Filled(g, row.accessibleNameKey, number), w[id].toolTip));
            continue;
        }
        // A card is ticked while its HOLD bar is lit.
        const std::string card = CardName(g, w[id].picture);
        // The tick is read from the hold picture as drawn, not from the game state, so it cannot
        // run ahead of the screen.
        const bool held =
            w[m.holds[static_cast<std::size_t>(row.slot)]].picture == picture::kHoldLit;
        std::string name = Filled(g, row.accessibleNameKey, number, card);
        if (held)
            name += ", " + GetText(g, "AcHeld");
        AccessibleItem item = w.Item(id, row.role, std::move(name), w[id].toolTip);
        item.checked = held;
        items.push_back(std::move(item));
    }
    // Computer cards are indexed from 1. They are plain images, so Item leaves them not pressable.
    for (std::size_t i = 1; i <= 5; ++i)
        items.push_back(w.Item(
            m.computerCards[i], AccessibleRole::Image,
            Filled(g, "AcCpu", std::to_string(i), CardName(g, w[m.computerCards[i]].picture))));
}

void AddChipPiles(const Stage &g, const ShownWindow &w, std::vector<AccessibleItem> &items) {
    for (const TableControlRow &row : TableControls()) {
        if (row.chipRow < 0)
            continue;
        // A pile is named for the chips shown in it and pressed through its top chip.
        const auto chips = ChipsOfPile(g.main, row);
        int count = 0;
        // Starting from the first chip gives an empty pile an item as well: with no chip shown,
        // the count stays 0 and IsShown reports the item as hidden.
        ControlId top = chips.front();
        for (const ControlId chip : chips)
            if (w.IsShown(chip)) {
                // The last shown chip in the pile's order ends up as top, and it gives the item
                // its place, its tooltip and its press.
                ++count;
                top = chip;
            }
        // The attract mode's piles are its animation, not chips of a game: no count.
        const std::string value = NumberText(kChipValues[static_cast<std::size_t>(row.chipRow)]);
        const std::string name =
            g.state.Phase == TablePhase::Attract
                ? Filled(g, row.betPile ? "AcBeA" : "AcCrA", value)
                : Filled(g, row.accessibleNameKey, value, std::to_string(count));
        items.push_back(w.Item(top, row.role, name, w[top].toolTip));
    }
}

void AddTexts(const Stage &g, const ShownWindow &w, std::vector<AccessibleItem> &items) {
    const MainForm &m = g.main;
    const auto text = [&](ControlId id, std::string description = {}) {
        items.push_back(
            w.Item(id, AccessibleRole::StaticText, Spoken(w[id].caption), std::move(description)));
    };
    // Each paytable line becomes one item that joins the hand's name and its win. Its place and
    // visibility are those of the name's control; the win's control adds only its caption.
    for (std::size_t row = 1; row <= 8; ++row)
        items.push_back(
            w.Item(m.paytableNames[row], AccessibleRole::StaticText,
                   w[m.paytableNames[row]].caption + " " + w[m.paytableWins[row]].caption,
                   GetText(g, "AcPay")));
    // For the number displays the box supplies place and visibility, while the digit cells supply
    // just the text.
    items.push_back(w.Item(m.creditDigitsBox, AccessibleRole::StaticText,
                           Filled(g, "AcCred", w.Digits(m.creditDigits))));
    items.push_back(w.Item(m.betDigitsBox, AccessibleRole::StaticText,
                           Filled(g, "AcBet", w.Digits(m.betDigits))));
    items.push_back(w.Item(m.raiseDigitsBox, AccessibleRole::StaticText,
                           Filled(g, "AcRais", w.Digits(m.raiseDigits))));
    items.push_back(w.Item(m.winDigitsBox, AccessibleRole::StaticText,
                           w[m.LblFeltWin].caption + " " + w.Digits(m.winDigits)));
    text(m.LblFeltPlaceBet);
    text(m.message, GetText(g, "AcMsg"));
    text(m.LblAdvisor, GetText(g, "Advisor"));
    text(m.LblTrainer, GetText(g, "Trainr"));
    text(m.LblOdds1, GetText(g, "Odds"));
    text(m.LblOdds2, GetText(g, "Odds"));
    text(m.LblOdds3, GetText(g, "Odds"));
}

void AddButtons(const Stage &g, const ShownWindow &w, std::vector<AccessibleItem> &items) {
    for (const TableControlRow &row : TableControls()) {
        // Rows without a member or without a name key are passed over, as there is no control or
        // no text to build an item from.
        if (!row.member || !row.accessibleNameKey)
            continue;
        const ControlId id = ControlOfRow(g.main, row);
        items.push_back(w.Item(id, row.role, GetText(g, row.accessibleNameKey), w[id].toolTip));
    }
}

} // namespace

std::vector<AccessibleItem> AccessibleTable(const Stage &g, const std::vector<Control> &shown) {
    std::vector<AccessibleItem> items;
    // The ids in g.main index straight into shown, so a list of another length would be read out
    // of place or out of bounds. It gives no items instead.
    if (shown.size() != g.main.Controls().size())
        return items;
    const ShownWindow w(shown);
    AddTexts(g, w, items);
    AddCards(g, w, items);
    AddButtons(g, w, items);
    AddChipPiles(g, w, items);
    return items;
}

std::vector<AccessibleItem> AccessibleWindow(const std::vector<Control> &shown) {
    std::vector<AccessibleItem> items;
    const ShownWindow w(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Control &c = shown[i];
        const auto id = static_cast<ControlId>(i);
        // A control without a caption is named by its tooltip, so for a button drawn as a picture
        // the name and the description are the same text.
        const std::string name = Spoken(c.caption.empty() ? c.toolTip : c.caption);
        if (c.kind == ControlKind::Button) {
            items.push_back(w.Item(id, AccessibleRole::Button, name, c.toolTip));
        } else if (c.kind == ControlKind::CheckBox) {
            AccessibleItem tick = w.Item(id, AccessibleRole::CheckBox, name, c.toolTip);
            tick.checked = c.checked;
            items.push_back(std::move(tick));
        } else if (c.kind == ControlKind::Label && c.handCursor) {
            // The hand cursor marks a label as a link and an image as a button. This test must
            // come before the one for plain labels, or links with a caption would be read as
            // static text.
            items.push_back(w.Item(id, AccessibleRole::Link, name, c.toolTip));
        } else if (c.kind == ControlKind::Image && c.handCursor) {
            items.push_back(w.Item(id, AccessibleRole::Button, name, c.toolTip));
        } else if (c.kind == ControlKind::Label && !c.caption.empty()) {
            // Plain labels without a caption are dropped, and so are images without the hand
            // cursor.
            items.push_back(w.Item(id, AccessibleRole::StaticText, name));
        }
    }
    return items;
}

} // namespace quintaro
