/*
 * Describes the table's controls as rows of data and answers lookups on them. Small builders fill
 * the rows of kRows and leave the defaults for what a kind of control lacks. IndexTableControls
 * turns the rows round into a list from control id to row number. With that list in the form's
 * controlRows, RowOfControl finds the row of a pressed control, and MoveOfControl turns the row's
 * action into a move. The lookups by name or by member scan kRows from the top and give the first
 * row that fits.
 */
#include "presentation/table_controls.h"

#include "engine/table_state.h"
#include "presentation/main_form.h"
#include "presentation/pictures.h"

#include <stdexcept>
#include <string>

namespace quintaro {
namespace {

using A = ControlAction;
using R = AccessibleRole;
namespace p = picture;

// Both pictures carry the same words, so the caption stays when a bar goes from lit to dark.
constexpr ShownPicture kHoldWords[] = {{p::kHoldLit, "BtHold"}, {p::kHoldDark, "BtHold"}};

// The slot runs from 1 to 5 and is used as it stands as an index into a set of six, so no row
// points at entry 0.
constexpr TableControlRow Card(int slot, const char *key) {
    TableControlRow row{"card", "ImgButCarta"};
    row.slotSet = &MainForm::cards;
    row.slot = slot;
    // A card does what its HOLD bar does: the bar takes the key, and the card's tooltip names
    // it too.
    row.badge = key;
    row.tipKey = "TipHo";
    row.role = R::CheckBox;
    row.accessibleNameKey = "AcCard";
    row.action = A::Hold;
    row.actsOn = ActsOn::Press;
    row.showsLegality = ShowsLegality::Enabled;
    return row;
}

// Has the same action and slot as the card's row, so a press on either asks for the same move. The
// one text serves as key and as badge, which works because the key's name is a single digit.
constexpr TableControlRow Hold(int slot, const char *keys) {
    TableControlRow row{"hold", "ImgButHold"};
    row.slotSet = &MainForm::holds;
    row.slot = slot;
    row.lettering = {kHoldWords[0], kHoldWords[1]};
    row.keys = keys;
    row.badge = keys;
    row.badgePlace = BadgePlace::Inside;
    row.tipKey = "TipHo";
    row.accessibleNameKey = "AcHold";
    row.action = A::Hold;
    row.actsOn = ActsOn::Press;
    row.showsLegality = ShowsLegality::Enabled;
    return row;
}

// The rows of kRows fill this by position, so the order of the fields is part of every Button
// entry. Neighbouring texts such as keys and badge have the same type, and swapping them would
// still compile. The fields with defaults stand last so that a plain button can stop after its
// tooltip, as the help button does.
struct ButtonSpec {
    const char *name;
    const char *cliName;
    ControlId MainForm::*member;
    ControlAction action;
    ActsOn actsOn;
    const char *keys;
    const char *badge;
    BadgePlace badgePlace;
    const char *tipKey;
    std::array<ShownPicture, 2> lettering{};
    int lit = 0, unlit = 0;
    ShowsLegality showsLegality = ShowsLegality::No;
};

// The tooltip's key doubles as the name a screen reader gives, so a button needs one text for
// both. A row that wants something else changes it afterwards, as the advisor's does.
constexpr TableControlRow Button(const ButtonSpec &b) {
    TableControlRow row{b.name, b.cliName};
    row.member = b.member;
    row.lit = b.lit;
    row.unlit = b.unlit;
    row.lettering = b.lettering;
    row.keys = b.keys;
    row.badge = b.badge;
    row.badgePlace = b.badgePlace;
    row.tipKey = b.tipKey;
    row.accessibleNameKey = b.tipKey;
    row.action = b.action;
    row.actsOn = b.actsOn;
    row.showsLegality = b.showsLegality;
    return row;
}

// A pile is pressed through any of its chips, and named for its value and how many it holds.
constexpr TableControlRow CreditPile(int chipRow, const char *key) {
    // Row j holds the chips worth 10 to the power j: row 3 is the thousands and has F5.
    TableControlRow row{"creditChip", kChipRowNames[static_cast<std::size_t>(chipRow)]};
    row.chipRow = chipRow;
    // A chip key takes the lowest chip of its credit pile: it is there while the pile has any.
    row.keys = key;
    row.badge = key;
    row.badgePlace = BadgePlace::Inside;
    row.tipKey = "TipBe";
    row.accessibleNameKey = "AcCrP";
    row.action = A::Chip;
    row.actsOn = ActsOn::Press;
    return row;
}

// Has neither key nor badge, so a bet's pile is pressed directly.
constexpr TableControlRow BetPile(int chipRow) {
    // The credit's pile of the same row has this name too; betPile tells the two apart.
    TableControlRow row{"betChip", kChipRowNames[static_cast<std::size_t>(chipRow)]};
    row.chipRow = chipRow;
    row.betPile = true;
    row.tipKey = "TipTa";
    row.accessibleNameKey = "AcBeP";
    row.action = A::Chip;
    row.actsOn = ActsOn::Press;
    return row;
}

constexpr auto In = BadgePlace::Inside;
constexpr auto Over = BadgePlace::OverCorner;
constexpr auto Press = ActsOn::Press;
constexpr auto Click = ActsOn::Click;
// Double and collect look lit only while they act (collect stays dark through a Heartbeat,
// whose pot is won at the showdown).
constexpr auto Lit = ShowsLegality::Lit;
constexpr auto Enabled = ShowsLegality::Enabled;

// The order is the reading order and also decides the lookups: where several rows share a name,
// the first one is found. The row numbers kept by IndexTableControls are positions in this array.
const TableControlRow kRows[] = {
    Card(1, "1"),
    Hold(1, "1"),
    Card(2, "2"),
    Hold(2, "2"),
    Card(3, "3"),
    Hold(3, "3"),
    Card(4, "4"),
    Hold(4, "4"),
    Card(5, "5"),
    Hold(5, "5"),
    Button({"play",
            "ImgButGioca",
            &MainForm::play,
            A::DealOrDraw,
            Click,
            "Return Enter Space",
            "Enter",
            In,
            "TipPl",
            {},
            p::kPlayLit,
            p::kPlayUnlit,
            Enabled}),
    Button({"doubleUp",
            "ImgButRaddSi",
            &MainForm::doubleUp,
            A::DoubleUp,
            Click,
            "X",
            "X",
            In,
            "TipDo",
            {},
            p::kDoubleLit,
            p::kGreyDisc,
            Lit}),
    Button({"collect",
            "ImgButRaddNo",
            &MainForm::collect,
            A::Collect,
            Press,
            "C",
            "C",
            In,
            "TipCo",
            {},
            p::kCollectLit,
            p::kGreyDisc,
            Lit}),
    Button({"guessFirst",
            "ImgButRaise1",
            &MainForm::guessFirst,
            A::GuessFirst,
            Click,
            "R Up",
            "R/\u2191",
            Over,
            "TipG1",
            {{{p::kRed, "BtRed"}, {p::kUp, "BtUp"}}},
            0,
            0,
            Enabled}),
    Button({"guessSecond",
            "ImgButRaise2",
            &MainForm::guessSecond,
            A::GuessSecond,
            Click,
            "B Down",
            "B/\u2193",
            Over,
            "TipG2",
            {{{p::kBlack, "BtBlack"}, {p::kDown, "BtDown"}}},
            0,
            0,
            Enabled}),
    Button({"ok",
            "ImgButRaise3",
            &MainForm::ok,
            A::CallOrCollect,
            Click,
            "O",
            "O",
            In,
            "TipOk",
            {{{p::kOk, "BtOk"}}},
            0,
            0,
            Enabled}),
    Button({"pass",
            "ImgButPass",
            &MainForm::pass,
            A::Fold,
            Click,
            "P",
            "P",
            In,
            "TipPa",
            {{{p::kPass, "BtPass"}}},
            0,
            0,
            Enabled}),
    Button({"newGame",
            "ImgButNew",
            &MainForm::newGame,
            A::NewGame,
            Click,
            "N",
            "N",
            In,
            "TipNe",
            {{{p::kNew, "BtNew"}}},
            p::kNew}),
    Button({"load",
            "ImgButLoad",
            &MainForm::load,
            A::LoadGame,
            Press,
            "L",
            "L",
            In,
            "TipLo",
            {{{p::kLoad, "BtLoad"}}},
            p::kLoad,
            p::kLoad}),
    Button({"save",
            "ImgButSave",
            &MainForm::save,
            A::SaveGame,
            Click,
            "S",
            "S",
            In,
            "TipSa",
            {{{p::kSave, "BtSave"}}},
            p::kSave,
            p::kSave}),
    Button({"menu",
            "ImgButSet",
            &MainForm::menu,
            A::OpenMenu,
            Click,
            "F10 Menu",
            "F10",
            Over,
            "TipSe",
            {{{p::kSetButton, "BtSet"}}}}),
    Button({"help", "ImgButHelp", &MainForm::help, A::OpenGuide, Click, "F1", "F1", Over, "TipHe"}),
    Button({"about", "ImgButM", &MainForm::about, A::ShowAbout, Click, "A", "A", In, "TipAb"}),
    // The sound's key stands for both of its buttons, of which one is shown at a time.
    Button({"soundOn", "suono_on", &MainForm::soundOnButton, A::SoundOff, Click, "M", "M", In,
            "TipSo"}),
    Button({"soundOff", "suono_off", &MainForm::soundOffButton, A::SoundOn, Click, "M", "M", In,
            "TipSn"}),
    Button({"leave",
            "ImgButEnd",
            &MainForm::leave,
            A::Leave,
            Click,
            "Q",
            "Q",
            Over,
            "TipEn",
            {{{p::kExitButton, "BtExit"}}}}),
    [] {
        // The advisor's panel is read as a text; a click lists every hold ranked.
        TableControlRow row =
            Button({"advisor", "LblAdvisor", &MainForm::LblAdvisor, A::RankedHolds, Click, nullptr,
                    nullptr, BadgePlace::None, "TipAd"});
        // Button has set the role of a button and the tooltip as the name; both are replaced here
        // so that the panel's own text is read.
        row.role = R::StaticText;
        row.accessibleNameKey = nullptr;
        return row;
    }(),
    CreditPile(0, "F2"),
    CreditPile(1, "F3"),
    CreditPile(2, "F4"),
    CreditPile(3, "F5"),
    CreditPile(4, "F6"),
    CreditPile(5, "F7"),
    CreditPile(6, "F8"),
    BetPile(0),
    BetPile(1),
    BetPile(2),
    BetPile(3),
    BetPile(4),
    BetPile(5),
    BetPile(6),
};

} // namespace

std::span<const TableControlRow> TableControls() {
    return kRows;
}

// Suits names that stand once, such as "play". "hold" stands five times and gives the bar of slot
// 1. An unknown name throws, as the names come from the code.
const TableControlRow &TableControlNamed(std::string_view name) {
    for (const TableControlRow &row : kRows)
        if (name == row.name)
            return row;
    throw std::out_of_range("no table control " + std::string(name));
}

// A row fills one of three: a member, a slot of a set, or a chip row. The pile comes last because
// it is taken for granted once the other two are null; a row with none of them would index the
// chips with -1.
ControlId ControlOfRow(const MainForm &m, const TableControlRow &row) {
    if (row.member)
        return m.*row.member;
    if (row.slotSet)
        return (m.*row.slotSet)[static_cast<std::size_t>(row.slot)];
    return ChipsOfPile(m, row).front();
}

// One array per chip row holds both piles, the credit's kPileChips chips first and the bet's after
// them. The span points into the form, so it must not outlive it.
std::span<const ControlId> ChipsOfPile(const MainForm &m, const TableControlRow &row) {
    const auto &chips = m.chips[static_cast<std::size_t>(row.chipRow)];
    return std::span(chips).subspan(row.betPile ? kPileChips : 0, kPileChips);
}

// Pass a real member: the rows of cards and piles hold a null one, so null would match the first
// card.
const char *DumpName(ControlId MainForm::*member) {
    for (const TableControlRow &row : kRows)
        if (row.member == member)
            return row.cliName;
    throw std::out_of_range("a member outside the table of controls");
}

// The slots of a set share one name, so the first row found speaks for all five: the cards give
// "ImgButCarta".
const char *DumpName(std::array<ControlId, 6> MainForm::*slotSet) {
    for (const TableControlRow &row : kRows)
        if (row.slotSet == slotSet)
            return row.cliName;
    throw std::out_of_range("a set outside the table of controls");
}

// For the first guessing button, 704 gives "BtRed" and 706 gives "BtUp", while 707 gives nullptr.
// Unused entries hold picture 0, so 0 is ruled out, or it would match one of them.
const char *CaptionKeyOf(const TableControlRow &row, int picture) {
    for (const ShownPicture &shown : row.lettering)
        if (shown.picture != 0 && shown.picture == picture)
            return shown.captionKey;
    return nullptr;
}

// Call this once the form has all its controls, since the list is as long as their number and the
// ids are used as indices. Controls that no row names keep -1.
std::vector<int> IndexTableControls(const MainForm &m) {
    std::vector<int> rowOf(m.Controls().size(), -1);
    // All chips of a pile get the pile's row, so a press on any of them finds it, not just on the
    // lowest, which ControlOfRow gives.
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const TableControlRow &row = kRows[r];
        if (row.chipRow >= 0) {
            for (const ControlId chip : ChipsOfPile(m, row))
                rowOf[static_cast<std::size_t>(chip)] = static_cast<int>(r);
        } else {
            rowOf[static_cast<std::size_t>(ControlOfRow(m, row))] = static_cast<int>(r);
        }
    }
    return rowOf;
}

// The range check covers an id that stands for no control and also a list that is still empty;
// both give nullptr, as does a control marked -1.
const TableControlRow *RowOfControl(const MainForm &m, ControlId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= m.controlRows.size())
        return nullptr;
    const int row = m.controlRows[static_cast<std::size_t>(id)];
    return row < 0 ? nullptr : &kRows[row];
}

// Only translates the press and does not ask whether the rules allow the move now. The state is
// read for Ok alone, whose move depends on the game being played.
std::optional<Move> MoveOfControl(const MainForm &m, const TableState &s, ControlId id) {
    const TableControlRow *row = RowOfControl(m, id);
    if (!row)
        return std::nullopt;
    switch (row->action) {
    case A::Hold:
        return Move::Hold(row->slot);
    case A::Chip:
        // The row knows the pile but not the chip, so the chip's own index is taken from the
        // pressed control.
        return Move::Chip(row->chipRow, m[id].index);
    case A::DealOrDraw:
        return Move{MoveKind::DealOrDraw};
    case A::NewGame:
        return Move{MoveKind::NewGame};
    case A::LoadGame:
        return Move{MoveKind::LoadGame};
    case A::DoubleUp:
        return Move{MoveKind::Double};
    case A::Collect:
        return Move{MoveKind::Collect};
    case A::GuessFirst:
        return Move{MoveKind::GuessFirst};
    case A::GuessSecond:
        return Move{MoveKind::GuessSecond};
    case A::CallOrCollect:
        // Ok turns the next Heartbeat card; in the guessing games, and after a showdown won,
        // it takes the win.
        return Move{s.DoubleGame == kHeartbeat ? MoveKind::Call : MoveKind::Collect};
    case A::Fold:
        return Move{MoveKind::Fold};
    // Saving, the menu, the guide, the about box, leaving, the sound switch and the ranked holds
    // are actions of the table, so the caller gets no move for them.
    default:
        return std::nullopt;
    }
}

} // namespace quintaro
