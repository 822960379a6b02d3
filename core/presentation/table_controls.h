#pragma once
// The table's controls in one table: for each, what it is called in the code and in the
// command line's and the dump's contract, the pictures it shows and the words on them, its
// key and the badge that names the key, its tooltip, how a screen reader meets it, and what a
// press on it does. The key bindings, the legal moves offered, the tooltips, the accessible
// items, the lettering and the input handlers all read it.
#include "engine/moves.h"
#include "model/form.h"
#include "presentation/accessible_table.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace quintaro {

struct MainForm;
struct TableState;

// What a press on a control does: a move of the rules, or one of the table's own actions.
enum class ControlAction {
    Hold, // the row's slot
    Chip, // the pressed chip of the row's pile
    DealOrDraw,
    NewGame,
    LoadGame,
    DoubleUp,
    Collect,
    GuessFirst,
    GuessSecond,
    CallOrCollect, // Ok: turns the next Heartbeat card, takes the win in the other games
    Fold,
    SaveGame,
    OpenMenu,
    OpenGuide,
    ShowAbout,
    Leave,
    SoundOff,
    SoundOn,
    RankedHolds,
};

// Whether the control acts as the button goes down or on the click that ends the press.
enum class ActsOn { Press, Click };

// How the control shows whether the rules allow its move now: it takes input (enabled), it is
// also lit or dimmed, or it keeps taking presses whatever the phase (the chips, whose refusal
// is silent; New and Load, which are always legal) and the controls that are no moves.
enum class ShowsLegality { No, Enabled, Lit };

// Where the key's badge sits: inside the control's top right corner, or over that corner,
// half off the control, where the lettering fills it or it is too small for one.
enum class BadgePlace { None, Inside, OverCorner };

// A picture the control shows and the pack's key of the words it carries (none for a picture
// without words).
struct ShownPicture {
    int picture = 0;
    const char *captionKey = nullptr;
};

struct TableControlRow {
    const char *name;    // in the code: "play"
    const char *cliName; // in the command line and the dump: "ImgButGioca"
    // The control: a single member, a slot of a set of five, or a whole chip pile.
    ControlId MainForm::*member = nullptr;
    std::array<ControlId, 6> MainForm::*slotSet = nullptr;
    int slot = 0;
    int chipRow = -1;
    bool betPile = false; // the pile's chips on the bet, else those of the credit
    // The pictures of a lit and a dimmed button; 0 leaves the picture as it is.
    int lit = 0, unlit = 0;
    // The pictures that carry words, and the words.
    std::array<ShownPicture, 2> lettering{};
    // The keys that press the control, as Qt's portable key names ("Return Space"), and the
    // badge that names them beside it (nullptr for none).
    const char *keys = nullptr;
    const char *badge = nullptr;
    BadgePlace badgePlace = BadgePlace::None;
    const char *tipKey = nullptr; // the tooltip, followed by the key's name where there is one
    AccessibleRole role = AccessibleRole::Button;
    const char *accessibleNameKey = nullptr;
    ControlAction action = ControlAction::Hold;
    ActsOn actsOn = ActsOn::Click;
    ShowsLegality showsLegality = ShowsLegality::No;
};

// Every row, in the order a player reads the table: the cards with their HOLD bars, the
// buttons, then the credit's chip piles and the bet's.
std::span<const TableControlRow> TableControls();
// The row of a control of the table, nullptr for a control that is in none.
const TableControlRow *RowOfControl(const MainForm &m, ControlId id);
// The row with the name in the code.
const TableControlRow &TableControlNamed(std::string_view name);
// The control that the row's key and badge go to (a pile's lowest chip).
ControlId ControlOfRow(const MainForm &m, const TableControlRow &row);
// The chips of a pile's row, lowest first.
std::span<const ControlId> ChipsOfPile(const MainForm &m, const TableControlRow &row);
// The dump's name of the controls of a row's member or set of five.
const char *DumpName(ControlId MainForm::*member);
const char *DumpName(std::array<ControlId, 6> MainForm::*slotSet);
// The row's words for a picture, nullptr for none.
const char *CaptionKeyOf(const TableControlRow &row, int picture);

// Where each control of the table lies in the table of controls, for RowOfControl.
std::vector<int> IndexTableControls(const MainForm &m);

// The move a press on the control asks for; none for the controls that are not moves.
std::optional<Move> MoveOfControl(const MainForm &m, const TableState &s, ControlId id);

} // namespace quintaro
