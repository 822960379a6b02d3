#include "ui/leaving.h"

#include "language/language.h"
#include "ports/message_boxes.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "program/exit.h"
#include "program/game.h"
#include "storage/saved_game.h"

namespace quintaro {

bool MayGiveUpTheTable(Game &g, const char *question) {
    if (HoldingSaved(g))
        return true;
    switch (g.ports.boxes.Show(GetText(g, question), g.info.productName, BoxButtons::YesNoCancel,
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

void LeaveThroughExit(Game &g) {
    if (MayGiveUpTheTable(g, "savex"))
        ExitGame(g);
}

void LeaveThroughFrame(Game &g) {
    if (g.exited || !MayGiveUpTheTable(g, "savex"))
        return;
    // The frame's close ends the program as the exit button does, without its click.
    g.ports.desktop.RemoveTrayIcon();
    g.window.visible = false;
    g.exited = true;
    g.ports.desktop.Quit();
}

} // namespace quintaro
