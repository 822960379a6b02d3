#include "ui/keyboard.h"

#include "presentation/table_controls.h"
#include "program/game.h"
#include "ui/events.h"

namespace quintaro {

bool PressKey(Game &g, std::string_view keyName) {
    const TableControlRow *pressed = nullptr;
    for (const TableControlRow &row : TableControls())
        if (RowTakesKey(row, keyName)) {
            pressed = &row;
            if (Press(g, g.main, ControlOfRow(g.main, row)))
                return true;
        }
    // With no game on the table, the key that plays the hand starts a game.
    if (pressed && pressed->action == ControlAction::DealOrDraw &&
        g.state.Phase == TablePhase::Attract)
        return Press(g, g.main, g.main.ImgButNew);
    return false;
}

} // namespace quintaro
