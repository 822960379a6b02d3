#include "ui/leaving.h"

#include "language/language.h"
#include "ports/message_boxes.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "program/exit.h"
#include "program/game.h"
#include "storage/saved_game.h"

namespace quintaro {
namespace {

// Whether the program may end now: nothing unsaved, or the player answered the question.
bool MayLeave(Game &g) {
    if (HoldingSaved(g))
        return true;
    switch (g.ports.boxes.Show(GetText(g, "savex"), g.info.productName, BoxButtons::YesNoCancel,
                               BoxIcon::Question)) {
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

void LeaveThroughExit(Game &g) {
    if (MayLeave(g))
        ExitGame(g);
}

void LeaveThroughFrame(Game &g) {
    if (g.exited || !MayLeave(g))
        return;
    // The frame's close ends the program as the exit button does, without its click.
    g.ports.desktop.RemoveTrayIcon();
    g.window.visible = false;
    g.exited = true;
    g.ports.desktop.Quit();
}

} // namespace quintaro
