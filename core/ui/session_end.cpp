/*
 * Carries an unfinished game across the end of the desktop session in a save slot apart from the
 * player's own. Keeping it sets sessionEnding, which also stops a later offer in the same run. The
 * offer reads the slot back, plays it as a load move if the player agrees, and then clears the
 * slot.
 */
#include "ui/session_end.h"

#include "engine/money.h"
#include "engine/moves.h"
#include "engine/number_text.h"
#include "language/language.h"
#include "ports/message_boxes.h"
#include "presentation/messages.h"
#include "program/game.h"
#include "storage/saved_game.h"
#include "ui/leaving.h"

namespace quintaro {

void KeepGameAtSessionEnd(Game &g) {
    g.sessionEnding = true;
    if (Holding(g.state) > 0 && !HoldingSaved(g)) {
        // A failed write leaves keptThisRun true if an earlier one succeeded, so the branch below
        // can still clear the slot.
        g.keptThisRun = WriteSavedGame(g, SaveSlot::kKeptAtSessionEnd) || g.keptThisRun;
    } else if (g.keptThisRun) {
        // Kept at an earlier request of this session and saved or lost since.
        ForgetSavedGame(g, SaveSlot::kKeptAtSessionEnd);
        g.keptThisRun = false;
    }
}

void EndWithTheSession(Game &g) {
    g.sessionEnding = true;
    LeaveThroughFrame(g);
}

void OfferKeptGame(Game &g) {
    if (g.keptGameOffered || g.exited || g.sessionEnding)
        return;
    // Set before the box opens, so a call made while it is up returns at once.
    g.keptGameOffered = true;
    const double credit = SavedCredit(g, SaveSlot::kKeptAtSessionEnd);
    if (credit == 0)
        return;
    std::string question = GetText(g, "KeptQ");
    if (const auto at = question.find("%1"); at != std::string::npos)
        question.replace(at, 2, WholeNumberText(credit));
    const bool wanted = g.ports.boxes.Show(question, g.info.productName, BoxButtons::OkCancel,
                                           BoxIcon::Question) == BoxAnswer::Ok;
    if (wanted && !g.exited) {
        ShowMessage(g, GetText(g, "loadc"), 3000, 0);
        Play(g.Rules(), Move::Load(ReadSavedHolding(g, SaveSlot::kKeptAtSessionEnd)));
    }
    ForgetSavedGame(g, SaveSlot::kKeptAtSessionEnd);
}

} // namespace quintaro
