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
        return Press(g, g.main, g.main.newGame);
    // With a hand's win waiting, it collects the win and deals the next hand with the same
    // bet, as a casino machine's deal button does.
    if (pressed && pressed->action == ControlAction::DealOrDraw &&
        g.state.Phase == TablePhase::HandOver && Press(g, g.main, g.main.collect)) {
        if (g.state.Phase == TablePhase::Betting)
            Press(g, g.main, ControlOfRow(g.main, *pressed));
        return true;
    }
    // During a game, where the Load button is not on the table, its key loads as the menu
    // does, with the same question.
    if (pressed && pressed->action == ControlAction::LoadGame)
        return ChooseMenuItem(g, g.main.mnuLoad);
    return false;
}

bool KeyAnswersQuestionShown(const Game &g, std::string_view keyName,
                             const std::vector<MoveKind> &answersShown) {
    for (const TableControlRow &row : TableControls())
        if (RowTakesKey(row, keyName) &&
            AnswersQuestionShown(g, ControlOfRow(g.main, row), answersShown))
            return true;
    return false;
}

} // namespace quintaro
