#include "ui/leaving.h"

#include "language/language.h"
#include "ports/message_boxes.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "program/exit.h"
#include "program/game.h"
#include "storage/saved_game.h"
#include "ui/session_end.h"

#include <string>

namespace quintaro {

namespace {

// Asks question (a key of the pack) before the chips on the table are given up. Its Yes saves
// them over the saved game, if there is one, and the question says so.
bool SavedOrGivenUp(Game &g, const char *question) {
    // While the desktop ends nothing is asked: the game is kept for the next start.
    if (g.sessionEnding) {
        KeepGameAtSessionEnd(g);
        return true;
    }
    std::string text = GetText(g, question);
    if (HasSavedGame(g))
        text += " " + GetText(g, "saveR");
    switch (
        g.ports.boxes.Show(text, g.info.productName, BoxButtons::YesNoCancel, BoxIcon::Question)) {
    case BoxAnswer::No:
        return true;
    case BoxAnswer::Cancel:
        return false;
    default:
        break;
    }
    if (WriteSavedGame(g))
        return true;
    // The chips would be lost after all: the player stays and is told.
    ShowMessage(g, GetText(g, "savef"), 3000, 0);
    return false;
}

} // namespace

bool MayLeaveTheTable(Game &g) {
    return HoldingSaved(g) || SavedOrGivenUp(g, "savex");
}

bool MayStartAnotherGame(Game &g) {
    return !AnotherGameLosesChips(g) || SavedOrGivenUp(g, "savNw");
}

void LeaveThroughExit(Game &g) {
    if (MayLeaveTheTable(g))
        ExitGame(g);
}

void LeaveThroughFrame(Game &g) {
    if (g.exited || !MayLeaveTheTable(g))
        return;
    // The frame's close ends the program as the exit button does, without its click.
    g.ports.desktop.RemoveTrayIcon();
    g.window.visible = false;
    g.exited = true;
    g.ports.desktop.Quit();
}

} // namespace quintaro
