#include "coach/coach_listener.h"

#include "coach/double_up_odds_panel.h"
#include "coach/hand_recorder.h"
#include "coach/trainer.h"
#include "presentation/stage.h"

namespace quintaro::coach {

void CoachListener::Happened(const RuleFact &fact) {
    if (std::holds_alternative<fact::GameStarted>(fact)) {
        NoteNewGame(g_);
        UpdateTrainerPlaque(g_);
    } else if (const auto *drawing = std::get_if<fact::Drawing>(&fact)) {
        if (drawing->newHand) {
            NoteDeal(g_);
            UpdateTrainerPlaque(g_);
        } else {
            NoteHold(g_);
        }
    } else if (const auto *scored = std::get_if<fact::HandScored>(&fact)) {
        if (scored->final) {
            NoteFinalHand(g_);
            UpdateTrainerPlaque(g_);
        }
    } else if (std::holds_alternative<fact::DoubleUpStarted>(fact)) {
        NoteDoubleUpStart(g_);
        g_.coach.heartbeatLost = false;
        ClearTrainerPlaque(g_); // the poker hand is out of play
    } else if (std::holds_alternative<fact::PotSettled>(fact)) {
        NoteHeartbeatCall(g_);
    } else if (std::holds_alternative<fact::CardDrawn>(fact) ||
               std::holds_alternative<fact::ShowdownStep>(fact)) {
        NoteDoubleUpStep(g_); // each step of a double-up game draws or turns cards
    } else if (const auto *finished = std::get_if<fact::HandFinished>(&fact)) {
        FinishHand(g_, finished->payout, finished->creditBeforePayout);
        // A win collected takes the hand's cards away; a hand that lost stays on the table
        // with its verdict until the next deal.
        if (finished->payout > 0)
            ClearTrainerPlaque(g_);
    }
}

} // namespace quintaro::coach
