/*
 * Adds the current double-up odds to an object the caller has already opened.
 */
#include "odds_dump.h"

#include "coach/double_up_odds_panel.h"
#include "engine/table_state.h"
#include "program/game.h"

namespace quintaro {

void WriteOdds(JsonWriter &json, const Game &g) {
    const auto odds = coach::CurrentOdds(g);
    // The key is left out entirely, rather than written as null.
    if (!odds)
        return;
    json.Key("odds").BeginObject().Key("DoubleGame").Number(odds->DoubleGame);
    // Only this game is settled by a showdown; the others offer two guesses, each with its own
    // chance.
    if (odds->DoubleGame == kHeartbeat) {
        const coach::ShowdownOdds &s = odds->Showdown;
        json.Key("PlayerWins").Number(s.PlayerWins).Key("Exact").Bool(s.Exact);
        json.Key("StandardError").Number(s.StandardError);
        json.Key("Deals").Number(static_cast<double>(s.Deals));
    } else {
        json.Key("First").Number(odds->Guess.First).Key("Second").Number(odds->Guess.Second);
    }
    json.EndObject();
}

} // namespace quintaro
